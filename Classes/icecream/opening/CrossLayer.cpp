/*
 * Plays the story as a chain of timed actions and callbacks, with no touch to move it on.
 * Creatures patrol until the house drops; they leave, customers arrive and speak, and the last
 * one's cloud starts the zoom that leads to the door and on to GetNeedLayer. swimmers_ holds the
 * patrol from showMoreFish until sendSwimmersAway, while a customer's tag carries its index in
 * kVisitors to showCloud.
 */
#include "Classes/icecream/opening/CrossLayer.h"

#include "Classes/icecream/Effects.h"
#include "Classes/icecream/creatures/FishNode.h"
#include "Classes/icecream/opening/Scenery.h"
#include "Classes/icecream/opening/SpeechCloud.h"
#include "engine/scene/Director.h"

namespace vortland {
namespace {

const SceneRegistration<CrossLayer> kRegistration("CrossLayer");

constexpr float kSecondsBeforeHouse = 12;
constexpr float kLowestSwim = 300;

constexpr const char* kSwimmers[] = {"fish1", "fish2", "fish3", "jelly_fish", "shark", "turtle"};

struct Visitor {
    const char* name;
    float heading;
    const char* line;
};
constexpr Visitor kVisitors[] = {{"fish1", FishNode::kRight, "I want ice cream."},
                                 {"fish2", FishNode::kLeft, " I want ice cream, too."},
                                 {"fish3", FishNode::kLeft, "Wow, Ice Cream."},
                                 {"turtle", FishNode::kRight, "I want ice cream."}};

/// Across the screen, and back at another height.
Action patrol(FishNode* swimmer, float seconds) {
    // With a screen 1000 wide and a heading of 1, a swimmer starting at -400 travels 1600 and
    // stops at 1200, past the far edge, where it changes height and turns.
    const auto pass = [=](float heading) {
        const Action turn = call([=] {
            // On a screen 1000 high the rise is at most 599, which keeps the new height between
            // 300 and 899.
            const float rise = randomUpTo(static_cast<int>(0.6f * screenSize().height) - 1);
            swimmer->setPosition({swimmer->position().x, kLowestSwim + rise});
            swimmer->setHeading(-heading);
        });
        return sequence(swimmer->speaking(), moveBy(seconds, {(screenSize().width + 600) * heading, 0}), turn);
    };
    return forever(sequence(pass(swimmer->heading()), pass(-swimmer->heading())));
}

} // namespace

void CrossLayer::init() {
    StepScene::init();
    node("house")->setVisible(false);
}

void CrossLayer::arrived() {
    StepScene::arrived();
    enlivenHouse(*studioLayer);
}

FishNode* CrossLayer::addCreature(std::string name) {
    FishNode* creature = node("layout")->add(FishNode::create(std::move(name)));
    creature->swim();
    return creature;
}

void CrossLayer::showMoreFish() {
    const Size screen = screenSize();
    for (int i = 0; i < std::ssize(kSwimmers); ++i) {
        const bool goesRight = i % 2 == 0;
        const auto lane = static_cast<float>(i);
        FishNode* swimmer = swimmers_.emplace_back(addCreature(kSwimmers[i]));
        swimmer->setTag(i);
        swimmer->setPosition(
            {goesRight ? -400 : screen.width + 400, kLowestSwim + std::floor(0.1f * screen.height * lane)});
        swimmer->setHeading(goesRight ? FishNode::kRight : FishNode::kLeft);
        // patrol reads the heading while it builds the two passes, so the heading must be set
        // first. Lane 0 takes 6 seconds to cross and lane 5 takes 9.
        swimmer->run(patrol(swimmer, 6 + 0.6f * lane));
    }

    FishNode* shell = addCreature("shell");
    placeOver(shell, node("shell"), kOffRight);
    playEffect(kFlyInSound);
    shell->run(moveBy(1, kOffLeft));
    ActionHelper::delayFunc(kSecondsBeforeHouse, this, [this] { showHouse(); });
}

void CrossLayer::showHouse() {
    addNodeAction(node<Sprite>("selkara"), {.waves = 20, .amplitude = 30});
    dropHouse(*studioLayer, [this] {
        sendSwimmersAway();
        // Two seconds matches the two one-second moves by which the swimmers leave.
        ActionHelper::delayFunc(2, this, [this] { showFishTitle(); });
    });
}

void CrossLayer::sendSwimmersAway() {
    // The exchange leaves swimmers_ empty. A patrol does not end by itself, so it is stopped
    // first; otherwise its moves would mix with the way out.
    for (FishNode* swimmer : std::exchange(swimmers_, {})) {
        swimmer->stopActions();
        swimmer->run(repeat(2, moveBy(1, {screenSize().width * swimmer->heading(), 0})));
    }
}

void CrossLayer::showFishTitle() {
    for (int i = 0; i < std::ssize(kVisitors); ++i) {
        const Point approach = kOffRight * kVisitors[i].heading;
        const auto turn = static_cast<float>(i);
        FishNode* visitor = addCreature(kVisitors[i].name);
        visitor->setTag(i);
        visitor->setHeading(kVisitors[i].heading);
        // Set back from its marker by the approach, so that the move by the same amount ends on
        // it.
        placeOver(visitor, node(filledIn("%s_bg", kVisitors[i].name)), -approach);
        // Leaving speech aside, customer 0 opens its cloud after 1 + 1.5 = 2.5 seconds and
        // customer 3 after 0.9 + 1 + 3 = 4.9.
        visitor->run(sequence(delay(0.3f * turn), moveBy(1, approach), visitor->speaking(), delay(1.5f + 0.5f * turn),
                              call([this, visitor] { showCloud(visitor); })));
    }
}

void CrossLayer::showCloud(FishNode* visitor) {
    const int i = visitor->tag();
    // One cloud alone may carry the story on, or the zoom would start once per customer; the
    // others end with an empty action.
    const bool isLast = i == std::ssize(kVisitors) - 1;
    const SpeechCloud cloud(visitor, "layoutdata/cloud.csb", {-100, 60});
    cloud.setText(kVisitors[i].line);
    cloud.open(
        sequence(delay(2 + 0.5f * static_cast<float>(i)), hide(), isLast ? call([this] { scaleHouse(); }) : Action()));
}

void CrossLayer::scaleHouse() {
    Node* house = node("house");
    Node* view = node("layout");
    const Point toMiddle = view->position() - NodalHelper::getLocationPosByOtherNode(view, house);
    // The scales multiply: 1.1 inside a view at 1.2 shows the house at 1.32.
    house->run(scaleTo(1, 1.1f));
    view->run(sequence(together(scaleTo(1, 1.2f), moveBy(1, toMiddle)), call([this] { openDoor(); })));
}

void CrossLayer::openDoor() {
    playEffect(kGearSound);
    node("signboard")
        ->run(sequence(rotateTo(1, -38), changePicture("layoutdata/PNG/interim/signboard0.png"), rotateTo(1, 0)));
    Node* sign = node("icecream");
    sign->stopActions();
    sign->setRotation(0);
    // The sign's position is read while the sequence is built, so the second move returns it to
    // where it stood. Its earlier actions are stopped beforehand so that they cannot pull against
    // these moves.
    sign->run(sequence(moveTo(1, {17, 280}), moveTo(1, sign->position()), call([this] { swingDoor(); })));
}

void CrossLayer::swingDoor() {
    Emitter* sparkles = node<Emitter>("door_p");
    // The sparkles start with the second door picture and run for two seconds; the scene changes a
    // second after they are stopped.
    node("door")->run(sequence(changePicture("layoutdata/PNG/interim/door1.png"), delay(0.5f),
                               changePicture("layoutdata/PNG/interim/door2.png"),
                               call([sparkles] { showAndRestart(sparkles); }), sound(kSparkleSound), delay(2),
                               call([sparkles] { sparkles->stop(); }), delay(1),
                               goingTo("GetNeedLayer", SceneChange::fade)));
}

void CrossLayer::addCompoent() {
    TouchMoveComponent* drag = makeDraggable(node("bowl"), {.type = kMoveBackIfMissed, .targets = {"bowl"}});
    drag->addListners(ComponentTouchEnd, [drag] { drag->setEnabled(false); });
}

} // namespace vortland
