/*
 * Leads through the first batter: cream is poured and beaten with a mixer, then sweetmilk and
 * vanilla go in and a spoon finishes it. A stage is a pair of methods, one that brings a tool in
 * and one that makes it draggable once it has arrived; its `next` callback starts the stage after
 * it. Pouring runs through offerToPour() and pourOut(), beating through offerToBeat() and the beat
 * and rest methods. The stages share the bowl and the batter in it, which init() has to set up
 * first.
 */
#include "Classes/icecream/making/MakeStep1Layer.h"

#include "Classes/icecream/making/HandOver.h"
#include "engine/core/Log.h"
#include "engine/scene/ClipNode.h"

namespace vortland {
namespace {

const SceneRegistration<MakeStep1Layer> kRegistration("MakeStep1Layer");

// Among the layout's nodes. A copy of the bowl's front lies over whatever is poured from or dipped in.
constexpr int kBowlZ = 5;
constexpr int kPouringZ = 10;
constexpr int kSpoonZ = 80;
constexpr int kMixerZ = 99;
constexpr int kBowlFrontZ = 200;

// Within the bowl.
constexpr int kRisingCreamZ = 5;
constexpr int kSplashesZ = 60;
constexpr Point kCreamLevel{0, 10};

constexpr float kSecondsPerStage = 2.3f;

} // namespace

// One pouring stage as data, which pourOut() turns into an action. It is copied into the touch
// listener, so it must not refer to locals of the method that fills it in.
struct MakeStep1Layer::Pour {
    const char* tool;
    /// Where the tool hangs, from the bowl.
    Point offset;
    float angle;
    const char* sound;
    /// Shows the liquid on its way and in the bowl.
    std::function<void()> flow;
    /// The tool is shaken twice, up to this far and for this long each time.
    float shake;
    float shakeSeconds = 1.5f;
    float lingerSeconds = 1;
    std::function<void()> next;
};

// One beating stage as data. Its parts are used at different times: `stages` by the batter, the
// corners at each move, `atWork` when beating starts, `pictureAtRest` when it stops and `next`
// when the batter is done.
struct MakeStep1Layer::Beater {
    const char* tool;
    std::vector<std::string> stages;
    /// The corners of the rectangle that keeps it in the bowl.
    Point least;
    Point most;
    const char* sound;
    Action atWork;
    std::string pictureAtRest;
    std::function<void()> next;
};

void MakeStep1Layer::init() {
    StepScene::init();
    bowl_ = node("bowl");
    bowl_->setVisible(false);
    bowl_->setZ(kBowlZ);
    batter_.emplace(bowl_, node("bowl_up"));
    node("heavycream_in")->setZ(-1);
    node("heavycream_shadow")->setZ(-100);
    const Size grid = node("nodeGrid")->size();
    logTrace("{:f}   {:f}", grid.width, grid.height);
}

void MakeStep1Layer::start() {
    fishPersonShowTool();
    showBubbles();
}

void MakeStep1Layer::fishPersonShowTool() {
    FishNode* selkara = welcome({.creature = "selkara",
                                 .animation = "newAnimation_hello_bowl",
                                 .from = beyondRightEdge(50, 100),
                                 .speaksAfter = 0.5f});
    selkara->run(sequence(swimTo(selkara, {50, 100}, 2), pulse(), showHeavycream(selkara), showBowl(selkara), delay(1),
                          selkara->playing("newAnimation_hello", 1), farewell(selkara, kOffRight, 1)));
}

Action MakeStep1Layer::showHeavycream(FishNode* selkara) {
    const HandOver jug{.slot = "heavycream_cup",
                       .picture = kitchenPicture("heavycream_cup"),
                       .offset = {0, 70},
                       .scale = 0.4f,
                       .swing = -400};
    return handingOver(selkara, node("heavycream"), jug, afterStars([this] { addHeavycreamCompoent(); }));
}

Action MakeStep1Layer::showBowl(FishNode* selkara) {
    const HandOver bowl{.slot = "bowl1",
                        .picture = kitchenPicture("bowl1"),
                        .front = kitchenPicture("bowl0"),
                        .offset = {-180, 170},
                        .scale = 0.3f,
                        .swing = -200};
    // No callback here: the jug's landing opens the next stage. The bowl leaves at practically the
    // same moment and flies just as long, so it has landed by the time the jug can be used.
    return handingOver(selkara, bowl_, bowl);
}

void MakeStep1Layer::addHeavycreamCompoent() {
    const auto* rim = node<Sprite>("bowl_up");
    Sprite* front = node("layout")->add(Sprite::fromFrame(rim->frame()), kBowlFrontZ);
    // endBeating() and finish() find this copy of the rim again by its name.
    front->setName("bowl_up_t");
    front->setAnchor(rim->anchor());
    placeOver(front, rim);
    node("heavycream_shadow")->setVisible(true);
    hintDrag(node("heavycream"), bowl_);
    offerToPour({.tool = "heavycream",
                 .offset = {50, 350},
                 .angle = -124,
                 .sound = "sound/add water.mp3",
                 .flow = [this] { pourCream(); },
                 .shake = 50,
                 .next = [this] { showMacTool(); }});
}

void MakeStep1Layer::showMacTool() {
    const auto mixer = HandOver::tilted("图层_3999", kitchenPicture("blender0"));
    node("bowl_mac")->setZ(kMixerZ);
    FishNode* turtle = welcome(
        {.creature = "turtle", .animation = "newAnimation_1", .from = beyondRightEdge(200, 150), .speaksAfter = 1.5f});
    turtle->run(sequence(swimTo(turtle, {0, 120}, 3), delay(0.5f), hop(),
                         handingOver(turtle, node("bowl_mac"), mixer, afterStars([this] { addMacCompoent(); })),
                         delay(1), farewell(turtle, kOffLeft, 3)));
}

void MakeStep1Layer::addMacCompoent() {
    Node* content = batter_->content();
    addAtCentre(content, Sprite::fromFile(kitchenPicture("heavycream0")));
    // The same shift as the clip in pourCream(), so the cream to be beaten sits at the level to
    // which it was poured.
    content->setPosition(content->position() + kCreamLevel);
    offerToBeat(
        {.tool = "bowl_mac",
         .stages = {kitchenPicture("heavycream1"), kitchenPicture("heavycream2"), kitchenPicture("heavycream3")},
         .least = {238, 275},
         .most = {469, 366},
         .sound = "sound/stir machine1.mp3",
         .atWork = forever(showPictures("layoutdata/PNG/icecream1/blender%d.png", 1, 3, 0.15f)),
         .pictureAtRest = kitchenPicture("blender0"),
         .next = [this] { showSweetmilk(); }});
}

void MakeStep1Layer::showSweetmilk() {
    const auto bottle = HandOver::tilted("图层_188", kitchenPicture("sweetmilk0"), 0.8f);
    FishNode* jellyfish = welcome({.creature = "jelly_fish",
                                   .animation = "newAnimation_1",
                                   .from = {0, -400},
                                   .speaksAfter = 1.5f,
                                   .scale = 1.6f});
    jellyfish->run(sequence(
        swimTo(jellyfish, {0, 200}, 2), call([jellyfish] { jellyfish->setZ(kPouringZ); }),
        jellyfish->playing("newAnimation_2", FishNode::kForever), moveBy(1.5f, {0, 100}), moveBy(1.5f, {0, -100}),
        handingOver(jellyfish, node("sweetmilk"), bottle, afterStars([this] { addSweetmilkCompoent(); })), delay(1),
        jellyfish->playing("newAnimation_1", FishNode::kForever), farewell(jellyfish, kOffTop, 1)));
}

void MakeStep1Layer::addSweetmilkCompoent() {
    offerToPour({.tool = "sweetmilk",
                 .offset = {-70, 370},
                 .angle = 118,
                 .sound = kThickPourSound,
                 .flow = [this] { pourMilk(); },
                 .shake = 5,
                 .next = [this] { showVanilla(); }});
}

void MakeStep1Layer::showVanilla() {
    const auto bottle = HandOver::tilted("vanilla", kitchenPicture("vanilla"));
    FishNode* fish = welcome({.creature = "fish2",
                              .animation = "newAnimation_1",
                              .from = beyondRightEdge(200, 150),
                              .speaksAfter = 0.8f,
                              .scale = 1.4f});
    fish->run(sequence(swimTo(fish, {0, 170}, 2), delay(0.5f), hop(),
                       handingOver(fish, node("vanilla"), bottle, afterStars([this] { addVanillaCompoent(); })),
                       delay(1), farewell(fish, kOffLeft, 1)));
}

void MakeStep1Layer::addVanillaCompoent() {
    offerToPour({.tool = "vanilla",
                 .offset = {-80, 300},
                 .angle = 130,
                 .sound = kDripSound,
                 .flow = [this] { pourVanilla(); },
                 .shake = 5,
                 .shakeSeconds = 1,
                 .lingerSeconds = 0.5f,
                 .next = [this] { showSpoonTool(); }});
}

void MakeStep1Layer::showSpoonTool() {
    node("spoon")->setZ(kSpoonZ);
    // No creature brings the spoon; it arcs in alone, and can be used when it has arrived.
    arcIn(node("spoon"), [this] { addSpoonCompoent(); });
}

void MakeStep1Layer::addSpoonCompoent() {
    TouchMoveComponent* drag =
        offerToBeat({.tool = "spoon",
                     .stages = {kitchenPicture("mix0"), kitchenPicture("mix1"), kitchenPicture("mix_ok")},
                     .least = {170, 250},
                     .most = {434, 347},
                     .sound = kStirSound,
                     .atWork = changePicture(kitchenPicture("spoon_2")),
                     .pictureAtRest = kitchenPicture("spoon1"),
                     .next = [this] { finish(); }});
    // A finger that stands still pauses the stirring. The next move finds no loop playing, so
    // beat() starts everything again.
    drag->addListners(ComponentTouchMoveStand, [this] { pauseBeating(); });
}

void MakeStep1Layer::finish() {
    // This copy is not part of the bowl, so it would be left behind when the bowl slides off.
    node("bowl_up_t")->setVisible(false);
    celebrate(bowl_, kStarsZ);
    bowl_->run(sequence(delay(2), moveBy(1, kOffRight), goingTo("MakeStep2Layer", SceneChange::atOnce)));
}

void MakeStep1Layer::addCompoent(const std::string& toolName, const std::string& targetName,
                                 std::function<void()> dropped) {
    Node* tool = node(toolName);
    Node* shadow = node(toolName + "_shadow");
    TouchMoveComponent* drag = makeDraggable(tool, {.type = kMoveBackIfMissed, .targets = {targetName}});
    drag->addListners(ComponentTouchBegan, [shadow] { shadow->setVisible(false); });
    // After a missed drop the shadow returns behind the tool, which goes back to z 0.
    drag->addListners(ComponentTouchCancle, [tool, shadow] {
        shadow->setVisible(true);
        shadow->setZ(-1);
        tool->setZ(0);
    });
    drag->addListners(ComponentTouchEnd, [drag, shadow, dropped = std::move(dropped)] {
        // Comes before `dropped`, so the tool cannot be dragged while it pours.
        drag->setEnabled(false);
        shadow->setVisible(false);
        dropped();
    });
}

void MakeStep1Layer::offerToPour(const Pour& pour) {
    // The stage is captured by value, because the caller's is a temporary that is gone before the
    // tool is dropped.
    addCompoent(pour.tool, "bowl", [this, pour] { pourOut(pour); });
}

void MakeStep1Layer::pourOut(const Pour& pour) {
    Node* tool = node(pour.tool);
    const Action shaking =
        sequence(moveBy(pour.shakeSeconds, jitter(pour.shake)), moveBy(pour.shakeSeconds, jitter(pour.shake)));
    const Action gurgling = sequence(sound(pour.sound), delay(1.5f), sound(pour.sound));
    // The stream starts just as the shaking does, since the two calls before it take no time. With
    // the bowl at (400, 200) the cream jug's offset of (50, 350) puts it at (450, 550), and `next`
    // waits until the tool has moved away to the right.
    tool->run(sequence(tipOver(NodalHelper::getLocationPosByOtherNode(tool, bowl_) + pour.offset, pour.angle, 100),
                       call([tool] { tool->setZ(kPouringZ); }), call(pour.flow), together(shaking, gurgling),
                       delay(pour.lingerSeconds), together(rotateTo(1, 0), moveBy(1, kOffRight)), call(pour.next)));
}

void MakeStep1Layer::runStream(const std::string& name, float seconds) {
    Node* stream = node(name);
    stream->setVisible(true);
    stream->setScale(0);
    // The name serves twice, for the node and for its two frames: heavycream_fall0 and
    // heavycream_fall1 take turns every 0.15 seconds.
    const std::string frames = kitchenPicture(name + "%d");
    stream->run(sequence(scaleTo(0.2f, 1), forever(showPictures(frames.c_str(), 0, 1, 0.15f))));
    // The flicker never ends by itself, so a separate timer stops it and then fades the stream.
    stream->after(seconds, [stream] {
        stream->stopActions();
        stream->run(fadeOut(0.25f));
    });
}

void MakeStep1Layer::pourCream() {
    runStream("heavycream_fall", 3);
    node("heavycream_in")->run(sequence(changePicture(kitchenPicture("heavycream_cup2")), fadeOut(4.5f)));

    // The cream slides up into a hole of its own shape, so the bowl seems to fill from the bottom.
    const std::string picture = kitchenPicture("heavycream0");
    Sprite* hole = Sprite::fromFile(picture);
    hole->setPosition(bowl_->size().at(bowl_->anchor()));
    ClipNode* clip = bowl_->addAt(ClipNode::create(hole, {.alphaThreshold = 0.01f}), kCreamLevel);
    clip->setName("heavycream_clip");
    const Point depth = hole->size().at(0, 1);
    // Starts a full picture height below the hole and rises by the same height. If the picture is
    // 120 high, it is 120 too low and wholly cut off at first, and fills the hole exactly after
    // 3.5 seconds.
    clip->addAt(Sprite::fromFile(picture), hole->position() - depth, kRisingCreamZ)->run(moveBy(3.5f, depth));
}

void MakeStep1Layer::pourMilk() {
    runStream("sweetmilk_fall", 3);
    addPuddle(batter_->content(), "sweetmilk_inbowl", 1, 3);
}

void MakeStep1Layer::pourVanilla() {
    auto* drops = node<Emitter>("vanilla_p");
    showAndRestart(drops);
    drops->setPicture("png/vanilla.png");
    addPuddle(batter_->content(), "vanilla_drip0", 0.5f, 0.5f)
        ->run(sequence(delay(1), changePicture(kitchenPicture("vanilla_drip1")), delay(0.5f),
                       changePicture(kitchenPicture("vanilla_drip2"))));
}

TouchMoveComponent* MakeStep1Layer::offerToBeat(const Beater& beater) {
    node("bowl_p")->setZ(kSplashesZ);
    TouchMoveComponent* drag = makeDraggable(node(beater.tool), {.type = kMoveFree, .raised = false});
    drag->addListners(ComponentTouchMove, [this, beater] { beat(beater); });
    // Letting go and being cancelled both have to end the noise, or the loop would go on with no
    // finger there.
    for (const auto event : {ComponentTouchEnd, ComponentTouchCancle}) {
        drag->addListners(event, [this, beater] { restBeater(beater); });
    }
    // Called when the stages are done, possibly with the finger still down; the drag goes off
    // first, so no further move can start the beating again.
    batter_->setStages(beater.stages, kSecondsPerStage, [this, drag, beater] {
        drag->setEnabled(false);
        endBeating(beater);
    });
    return drag;
}

void MakeStep1Layer::beat(const Beater& beater) {
    Node* tool = node(beater.tool);
    // Done at every move, before the early return. The mixer pulled to (500, 300) is held at (469,
    // 300).
    NodalHelper::nodeMoveLimit(tool, beater.least, beater.most);
    // The sound loop doubles as the sign that beating is under way, so the rest runs once per
    // start and not at each move.
    if (isLooping()) return;
    startLoop(beater.sound);
    node("bowl_p")->setVisible(true);
    batter_->stir();
    tool->run(beater.atWork);
}

// Leaves the tool's own action and picture as they are. That suits the spoon, which only changes
// its picture; an endless `atWork` would be run a second time by the next beat().
void MakeStep1Layer::pauseBeating() {
    stopLoop();
    node("bowl_p")->setVisible(false);
    batter_->rest();
}

void MakeStep1Layer::restBeater(const Beater& beater) {
    pauseBeating();
    auto* tool = node<Sprite>(beater.tool);
    // The animation has to stop first, or its next frame would replace the picture at rest.
    tool->stopActions();
    tool->setFile(beater.pictureAtRest);
}

void MakeStep1Layer::endBeating(const Beater& beater) {
    restBeater(beater);
    node(beater.tool)->run(sequence(jumpBy(1, kOffRight + kOffTop, 300), hide()));
    // The rim copy is a node of its own and has to pulse along with the bowl.
    node("bowl_up_t")->run(pulse());
    bowl_->run(sequence(pulse(), call(beater.next)));
}

} // namespace vortland
