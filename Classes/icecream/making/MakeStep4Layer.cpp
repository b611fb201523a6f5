/*
 * Freezes the glass box in a machine and covers the ice cream with sprinkles. The stages are
 * chained by callbacks: the machine is conjured, the box is dragged in, a knob is turned, the
 * frozen box comes out and a shell throws the sprinkles. Two nodes play the box, `glassbox` on the
 * table and `glassbox_0` inside the machine, and they are swapped by hiding one and showing the
 * other at a matching place. Pictures are changed while their node is out of sight.
 */
#include "Classes/icecream/making/MakeStep4Layer.h"

#include "Classes/common/components/TouchRotateComponent.h"
#include "Classes/icecream/making/HandOver.h"
#include "engine/assets/Files.h"
#include "engine/core/Random.h"

#include <map>

namespace vortland {
namespace {

const SceneRegistration<MakeStep4Layer> kRegistration("MakeStep4Layer");

constexpr const char* kDingSound = "sound/ding.mp3";
constexpr int kInFrontZ = 10;
constexpr Point kDoorHinge{294, 47};
constexpr int kSprinkles = 200;
constexpr float kSecondsBetweenSprinkles = 0.025f;

/// The door hangs on its lower edge, so it opens by flipping over.
Action doorOpening() {
    return sequence(sound("sound/oven_open.mp3"), scaleTo(1, 1, -0.45f));
}

/// Any kind in any of its variants, of which there are two or three.
std::string randomSprinkle() {
    // With three variants the result may be a name such as `sprinkle/2_2` that has no file. The
    // second draw then picks a new kind as well, and is limited to variants 0 and 1, which must
    // exist for every kind.
    const auto draw = [](int variants) {
        const int kind = randomInt(0, 4);
        return kitchenPicture(filledIn("sprinkle/%d_%d", kind, randomInt(0, variants - 1)));
    };
    const std::string picture = draw(3);
    return files().find(picture) ? picture : draw(2);
}

/// A place on the ice cream, from the middle of the box.
Point randomLandingPlace() {
    // 0.02 times 313 is 6.26, just short of a full turn. The separate reaches of 249 and 99 keep
    // the point inside a flat ellipse whose centre lies 30 above the middle.
    const float bearing = 0.02f * randomUpTo(313);
    return {randomUpTo(249) * std::sin(bearing), randomUpTo(99) * std::cos(bearing) + 30};
}

} // namespace

void MakeStep4Layer::init() {
    StepScene::init();
    hideNodes({"machine", "glassbox"});
}

void MakeStep4Layer::showUI() {
    FishNode* shark = welcome(
        {.creature = "shark", .animation = "newAnimation_1", .from = beyondRightEdge(200, 100), .speaksAfter = 1});
    shark->run(sequence(swimTo(shark, {120, 270}, 2), shark->playing("box", 1), hop(),
                        call([this, shark] { conjureMachine(shark); }), delay(1),
                        shark->playing("newAnimation_1", FishNode::kForever), farewell(shark, kOffLeft, 1)));
}

void MakeStep4Layer::conjureMachine(FishNode* shark) {
    Node* machine = node("machine");
    // A copy makes the flight while the real machine stays hidden. It starts at scale 0, and its
    // door is added as a child so that both grow together.
    Sprite* copy = launchCopy(
        shark, machine, {.slot = "eye_close", .picture = kitchenPicture("machine"), .offset = {40, -20}, .scale = 0});
    copy->addAt(Sprite::fromFile(kitchenPicture("Ice-box_door0")), kDoorHinge, kInFrontZ)->setAnchor({0.5f, 0});
    const Action appearing = together(moveBy(2, {-100, -100}), scaleTo(1, 0.1f));
    const Action growing =
        together(jumpTo(2, NodalHelper::getLocationPosByOtherNode(copy, machine), 200), scaleTo(2, 1));
    // The first part shrinks the path to a tenth of full size, and the second ends at the real
    // machine's place at scale 1, so the swap on landing does not show.
    copy->run(sequence(appearing, growing, landingAs(machine), call(afterStars([this] { showOven(); }))));
}

void MakeStep4Layer::showOven() {
    bounceIn(node("glassbox"), kShowLeft,
             [this] { node("machine_door")->run(sequence(doorOpening(), call([this] { addCompoent(); }))); });
}

void MakeStep4Layer::addCompoent() {
    Node* box = node("glassbox");
    hintDrag(box, node("machine"));
    TouchMoveComponent* drag = makeDraggable(box, {.type = kMoveBackIfMissed, .targets = {"machine"}});
    // The home position is captured now, since the box will have been dragged away from it when
    // the drop comes.
    drag->addListners(ComponentTouchEnd, [this, drag, home = box->position()] {
        drag->setEnabled(false);
        shutBoxIn(home);
    });
}

// The box leaps onto `glassbox_0`, takes on its scale and hides. It goes back to its table
// position unseen, because `showFrozenBox` later uses that position as the way back.
void MakeStep4Layer::shutBoxIn(Point boxHome) {
    Node* box = node("glassbox");
    Node* inside = node("glassbox_0");
    const auto shut = [this, inside] {
        inside->setVisible(true);
        node("machine_door")->run(sequence(sound("sound/oven_closedoor.mp3"), scaleTo(1, 1), call([this] {
                                               offerSwitch();
                                           })));
    };
    box->run(sequence(leapTo(NodalHelper::getLocationPosByOtherNode(box, inside), inside->scaleX()), hide(),
                      place(boxHome), call(shut)));
}

void MakeStep4Layer::offerSwitch() {
    Node* machine = node("machine");
    pointAt(node("machine_on"));
    onTouchBegan(machine, [this, machine] {
        stopPrompt();
        // Makes the switch work once, so a second touch can't open the panel again.
        machine->removeComponents();
        showContentLayer();
    });
}

void MakeStep4Layer::showContentLayer() {
    node("content")->setVisible(true);
    // The knob works while the panel is still sliding in, so the turn can be over before the
    // prompt is due.
    addRotaCompoent();
    springIn(node("mac_bg"), kShowLeft, [this] {
        // A quick hand has turned the knob already.
        if (!node("content")->isVisible()) return;
        ActionHelper::runMoveOvalByHideAction(finger, NodalHelper::getLocationPosByOtherNode(finger, node("time")), 75,
                                              45, 0.8f, false);
    });
}

void MakeStep4Layer::addRotaCompoent() {
    TouchRotateComponent* knob = node("time_in")->addComponent(TouchRotateComponent::create());
    knob->setIsSwitch(true);
    knob->setEndRotate(180);
    knob->addListners(ComponentTouchBegan, [this] { stopPrompt(); });
    knob->addListners(ComponentTouchMove, [this, knob] {
        // The knob hears of a move first, so this one may have been the last.
        if (!knob->isEnabled()) return;
        // Stopped here as well as on touch, since the prompt may appear after a finger is already
        // down on the knob.
        stopPrompt();
        startLoop(kGearSound);
    });
    for (const auto event : {ComponentTouchEnd, ComponentTouchCancle}) knob->addListners(event, [this] { stopLoop(); });
    // Reached when the knob has come to 180 degrees. It is disabled first, which is what the move
    // listener checks before it starts the gear sound again.
    knob->addListners(TouchRoateteEnd, [this, knob] {
        knob->setEnabled(false);
        playEffect(kDingSound);
        stopLoop();
        node("content")->setVisible(false);
        node<Sprite>("machine_on")->setFile(kitchenPicture("on1"));
        ovenAction();
    });
}

void MakeStep4Layer::ovenAction() {
    stopPrompt();
    // The door changes its picture at 2 and 4 seconds, and a round lasts 6, which is when
    // `openOven` is called.
    node("machine_door")
        ->run(forever(sequence(delay(2), changePicture(kitchenPicture("Ice-box_door1")), delay(2),
                               changePicture(kitchenPicture("Ice-box_door2")), delay(2))));
    startLoop("sound/oven1.mp3");
    // Swapped behind the closed door, so the box is already frozen when it opens.
    node<Sprite>("machine_glassbox_in")->setFile(kitchenPicture("glassbox_ice_ok"));
    run(sequence(delay(6), call([this] { openOven(); })));
}

void MakeStep4Layer::openOven() {
    stopLoop();
    node("machine_door")->run(sequence(sound(kDingSound), doorOpening(), call([this] { showFrozenBox(); })));
}

void MakeStep4Layer::showFrozenBox() {
    Node* frozen = node("glassbox_0");
    const Node* box = node("glassbox");
    // The table box is still hidden and gets its frozen picture before `addSprikle` shows it.
    node<Sprite>("glassbox_in")->setFile(kitchenPicture("glassbox_ice_ok"));
    const Action cheer = sequence(call([this] { addBurst(studioLayer, "particles/finish.plist"); }), sound(kDoneSound));
    // Place and scale are both taken from the table box, so one can replace the other without a
    // jump.
    const Action toTable =
        together(moveTo(1, NodalHelper::getLocationPosByOtherNode(frozen, box)), scaleTo(1, box->scaleX()));
    frozen->setZ(kInFrontZ);
    frozen->run(sequence(leapTo(centreFor(frozen)), cheer, delay(2), toTable, hide(), call([this] { addSprikle(); })));
}

void MakeStep4Layer::addSprikle() {
    node("machine")->run(moveBy(1, kOffRight));
    node("glassbox")->setVisible(true);
    node("glassbox")->setZ(kInFrontZ);
    FishNode* shell = node("layout")->add(FishNode::create("shell"));
    // Set off to the right of `sprikle_out`, to slide in from there.
    placeOver(shell, node("sprikle_out"), kOffRight);
    shell->playAction("newAnimation_1", FishNode::kForever);
    shell->run(
        sequence(shell->speaking(), moveBy(1, kOffLeft), delay(1), call([this, shell] { throwSprinkles(shell); })));
}

void MakeStep4Layer::throwSprinkles(FishNode* shell) {
    // Sprinkles become children of the ice cream, so they travel with it when `finish` moves the
    // box.
    Node* iceCream = node("glassbox_in");
    // They are thrown in any order but lie picture on picture, so that all of one picture are drawn in one go.
    std::multimap<std::string, int> turnsByPicture;
    for (int i = 0; i < kSprinkles; ++i) turnsByPicture.emplace(randomSprinkle(), i);
    // The loop runs in picture order, while `i` is the turn at which a sprinkle is thrown. Turn 0
    // starts at once and turn 199 after 4.975 seconds.
    for (const auto& [picture, i] : turnsByPicture) {
        Sprite* sprinkle = iceCream->add(Sprite::fromFile(picture));
        sprinkle->setVisible(false);
        placeOver(sprinkle, shell, {randomFloat(-20, 20), -18});
        const Point landing = iceCream->size().centre() + randomLandingPlace();
        const Action flight = together(jumpTo(1, landing, 350 + randomUpTo(49)), rotateTo(1, randomUpTo(359)));
        // The last turn can come anywhere in this loop, so it is recognised by its number. All
        // flights last one second, so it is also the last to land.
        const Action landed = i + 1 == kSprinkles ? call([this, shell] { finish(shell); }) : Action();
        sprinkle->run(sequence(delay(static_cast<float>(i) * kSecondsBetweenSprinkles), show(), flight, landed));
    }
    run(repeat(4, sequence(sound("sound/general/decoration_sprinkle.mp3"), delay(0.5f))));
}

void MakeStep4Layer::finish(FishNode* shell) {
    shell->run(sequence(shell->speaking(), moveBy(1, kOffLeft)));
    Node* box = node("glassbox");
    box->run(sequence(delay(1), leapTo(centreFor(box)), call([this] { showManyHearts(); }), delay(3),
                      goingTo("MakeStep5Layer", SceneChange::fade)));
}

} // namespace vortland
