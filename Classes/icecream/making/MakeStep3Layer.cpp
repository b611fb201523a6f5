/*
 * Moves five creams, one bowl at a time, into the compartments of a glass box and then lets the
 * player mix them with a knife. `bowlIndex_` picks the current bowl, compartment and picture
 * together, and `nextBowl` either loops back to `showSmallBow` or goes on to the knife. The
 * `Ladle` in `spoon_` calls back for the scoop and the serving, and this scene tells it which of
 * the two to expect next. In the knife stage a `Mixture` takes over the filled compartments and
 * reports when mixing is done.
 */
#include "Classes/icecream/making/MakeStep3Layer.h"

#include "Classes/icecream/making/HandOver.h"

namespace vortland {
namespace {

const SceneRegistration<MakeStep3Layer> kRegistration("MakeStep3Layer");

// The order ties colours to node numbers: index 1 is blue, served from `smallbowl1` into
// `glassbox_1`.
constexpr std::array kCreams{"white", "blue", "cyan", "green", "purple"};
constexpr int kBowls = kCreams.size();
constexpr int kKnifeZ = 90;
/// The corners of the rectangle that keeps the knife in the box.
constexpr Point kKnifeLeast{190, 129};
constexpr Point kKnifeMost{503, 296};

std::string bowlName(int number) {
    return filledIn("smallbowl%d", number);
}

std::string compartmentName(int number) {
    return filledIn("glassbox_%d", number);
}

} // namespace

void MakeStep3Layer::init() {
    StepScene::init();
    hideNodes({"glassbox", "spoon", "spoon_in", "smallbowl_temp"});
    for (int number = 0; number < kBowls; ++number) hideNodes({bowlName(number), compartmentName(number)});
}

// Valid only while `bowlIndex_` is below `kBowls`; after the last serving it is 5, one past the
// end of `kCreams`.
std::string MakeStep3Layer::creamPicture() const {
    return kitchenPicture(filledIn("%s_cream", kCreams[bowlIndex_]));
}

void MakeStep3Layer::showGlassbox() {
    auto box = HandOver::tilted("glassbox", kitchenPicture("glassbox1"));
    box.front = kitchenPicture("glassbox0");
    FishNode* fish = welcome({.creature = "fish1",
                              .animation = "newAnimation_1",
                              .from = beyondRightEdge(200, 100),
                              .speaksAfter = 0.5f,
                              .scale = 1.5f});
    fish->run(sequence(swimTo(fish, {0, 270}, 2), delay(0.5f), hop(), handingOver(fish, node("glassbox"), box),
                       delay(1), farewell(fish, kOffLeft, 1), call([this] { showSpoon(); })));
}

void MakeStep3Layer::showSpoon() {
    springIn(node("spoon"), kShowRight, [this] {
        // The ladle must exist before the bowl is called in, because the bowl's arrival uses
        // `spoon_`.
        addSpoonCompoent();
        showSmallBow(bowlIndex_);
    });
}

void MakeStep3Layer::addSpoonCompoent() {
    Node* spoon = node("spoon");
    TouchMoveComponent* drag = makeDraggable(
        spoon, {.type = kMoveReportTarget, .targets = {"smallbowl_temp", "glassbox"}, .checkPoint = {0.24f, 0.22f}});
    spoon_.emplace(spoon, node("spoon_in"), drag,
                   Ladle::Handlers{.scoop = [this] { scoop(); }, .serve = [this] { pour(); }});
}

void MakeStep3Layer::showSmallBow(int number) {
    Node* bowl = node(bowlName(number));
    // Every bowl is put where the hidden `smallbowl_temp` stands, so that one drag target serves
    // all five.
    bowl->setPosition(node("smallbowl_temp")->position());
    arcIn(bowl, [this] { spoon_->expectScoop(); });
}

// The cream appears on the spoon and shrinks in the bowl at the same moment, between the dip and
// the rise. Serving is expected only from the time the bowl starts to leave.
void MakeStep3Layer::scoop() {
    Node* spoon = node("spoon");
    const auto lift = [this] {
        node("spoon_in")->run(sequence(changePicture(creamPicture()), show()));
        node(bowlName(bowlIndex_) + "_in")->run(scaleTo(0.2f, 0.61f));
    };
    const auto clearBowl = [this] {
        node(bowlName(bowlIndex_))->run(moveBy(0.5f, kOffRight));
        spoon_->expectServe();
    };
    // Positions are converted into the spoon's own surroundings, as the spoon is what moves.
    const Point cream = NodalHelper::getLocationPosByOtherNode(spoon, node("smallbowl_temp")) + Point{0, 20};
    spoon->run(sequence(Ladle::scooping(cream, -36, 0, changePicture(kitchenPicture("spoon2"))), call(lift),
                        changePicture(kitchenPicture("spoon")), delay(0.3f), call(clearBowl)));
}

void MakeStep3Layer::pour() {
    Node* spoon = node("spoon");
    auto* compartment = node<Sprite>(compartmentName(bowlIndex_));
    // The compartment is still hidden from `init`, so its picture can be changed unseen before
    // `fill` shows it.
    compartment->setFile(creamPicture());
    const auto fill = [compartment] { compartment->run(sequence(show(), ActionHelper::getScaleBtnAction())); };
    const Point above = NodalHelper::getLocationPosByOtherNode(spoon, compartment) + Point{0, 250};
    spoon->run(sequence(spoon_->serving(above, compartment, fill), delay(0.6f), call([this] { nextBowl(); })));
}

void MakeStep3Layer::nextBowl() {
    spoon_->goHome();
    // After the first serving the index becomes 1 and the spoon is released for the blue cream.
    // After the fifth it becomes 5, and the spoon is not released but fades out as the knife
    // comes.
    if (++bowlIndex_ < kBowls) {
        spoon_->release();
        return showSmallBow(bowlIndex_);
    }
    node("spoon")->run(sequence(delay(1), call([this] { showKnife(); }), fadeOut(0.5f)));
}

void MakeStep3Layer::showKnife() {
    node("knife")->setZ(kKnifeZ);
    arcIn(node("knife"), [this] { addKnifeCompoent(); });
}

void MakeStep3Layer::addKnifeCompoent() {
    TouchMoveComponent* drag = makeDraggable(node("knife"), {.type = kMoveFree, .raised = false});
    drag->addListners(ComponentTouchMove, [this] { mix(); });
    for (const auto event : {ComponentTouchMoveStand, ComponentTouchCancle, ComponentTouchEnd}) {
        drag->addListners(event, [this] { stopMixing(); });
    }

    creams_.emplace(node("glassbox"), node("glassbox_up"), Ripples::Strength{.waves = 10, .amplitude = 15});
    for (int number = 0; number < kBowls; ++number) creams_->take(node(compartmentName(number)));
    creams_->setStages(kitchenPictures("glassbox_mix", 5), 1.5f, [this, drag] {
        drag->setEnabled(false);
        finish();
    });
}

void MakeStep3Layer::mix() {
    // Has to come before the early return, so the knife is held inside the box on every move and
    // not just the first.
    NodalHelper::nodeMoveLimit(node("knife"), kKnifeLeast, kKnifeMost);
    // The stirring loop doubles as the flag for mixing in progress: the first move starts both,
    // and later moves stop here until `stopMixing` ends the loop.
    if (isLooping()) return;
    startLoop(kStirSound);
    creams_->stir();
}

void MakeStep3Layer::stopMixing() {
    stopLoop();
    creams_->rest();
}

void MakeStep3Layer::finish() {
    stopMixing();
    creams_->settle();
    Node* box = node("glassbox");
    node("knife")->run(sequence(moveBy(1, kOffRight), call([box] { celebrate(box, kStarsZ); })));
    // One second for the knife to leave, then one and a half for the stars, before the box goes
    // too.
    box->run(sequence(delay(1 + 1.5f), moveBy(1, kOffRight), goingTo("MakeStep4Layer", SceneChange::atOnce)));
}

} // namespace vortland
