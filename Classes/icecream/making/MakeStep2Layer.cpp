/*
 * Runs a scene in which four dyes are dropped into four bowls and then stirred in. Control passes
 * along a chain of callbacks: the last bowl's arrival brings the shell, the fourth tap bursts it,
 * the last bottle's landing makes the bottles draggable, and the last poured bottle brings the
 * spoon. The `bowls_` array carries the state between stages, and its order must match the target
 * lists given to the drag components, because the reported target numbers index it directly. Once
 * the fourth bowl is stirred, the table is cleared and the next scene follows.
 */
#include "Classes/icecream/making/MakeStep2Layer.h"

namespace vortland {
namespace {

const SceneRegistration<MakeStep2Layer> kRegistration("MakeStep2Layer");

struct Dye {
    const char* name;
    /// -1 for a bottle that tips and leaves to the left, 1 for the right.
    float side;
};
// The last entry matters: `showColor` hangs the next stage on its landing.
constexpr std::array<Dye, 4> kDyes{{{"purple", -1}, {"green", -1}, {"cyan", 1}, {"blue", 1}}};

constexpr const char* kOpeningFrames = "layoutdata/acg/shell2/xulie1/%d.png";
constexpr const char* kCrackingFrames = "layoutdata/acg/shell2/xulie2/%d.png";
constexpr int kTapsToBurst = 4;
constexpr float kSecondsBetweenArrivals = 0.5f;
constexpr int kShellZ = -3;
constexpr int kRimZ = 20;

std::string bottleName(const Dye& dye) {
    return filledIn("foodcoloring_%s", dye.name);
}

} // namespace

struct MakeStep2Layer::Bottle {
    Dye dye;
    Node* body;
    Point home;
    TouchMoveComponent* drag;
};

void MakeStep2Layer::init() {
    StepScene::init();
    // Numbering starts at one, so `bowls_[0]` holds `smallbowl1` and `bowls_[3]` holds
    // `smallbowl4`.
    for (int number = 1; Bowl & bowl : bowls_) {
        bowl.vessel = node(filledIn("smallbowl%d", number++));
        bowl.vessel->setVisible(false);
    }
    node("foodcoloring_purple")->setVisible(false);
}

void MakeStep2Layer::showSmallBowl() {
    for (std::size_t i = 0; i < bowls_.size(); ++i) {
        Node* bowl = bowls_[i].vessel;
        node(bowl->name() + "_up")->setZ(kRimZ);
        // The bowls set off at 0, 0.5, 1 and 1.5 seconds, from alternating sides. Only the last
        // one's arrival calls for the shell.
        ActionHelper::delayFunc(kSecondsBetweenArrivals * static_cast<float>(i), this, [this, bowl, i] {
            springIn(bowl, i % 2 == 0 ? kShowLeft : kShowRight, [this, i] {
                if (i + 1 == bowls_.size()) touchShell();
            });
        });
    }
}

void MakeStep2Layer::touchShell() {
    shell_ = node("layout")->add(Sprite::fromFile(filledIn(kOpeningFrames, 0)), kShellZ);
    shell_->setName("shell");
    const Point centre = centreFor(shell_);
    shell_->setPosition(centre + Point{0, -800});
    run(sequence(sound(kFlyInSound), delay(1), sound("sound/selkara/shell.mp3")));
    shell_->run(
        sequence(moveTo(2, centre + Point{0, 280}), together(showPictures(kOpeningFrames, 0, 6, 0.25f),
                                                             sequence(delay(1.5f), call([this] { offerShell(); })))));
}

void MakeStep2Layer::offerShell() {
    // The opening's last frame must not come back over a crack.
    shell_->stopActions();
    shell_->setFile(filledIn(kCrackingFrames, 1));
    shell_->run(forever(sequence(moveBy(2, {0, 30}), moveBy(2, {0, -30}), delay(0.5f))));
    TouchNodeComponent* taps = shell_->addComponent(TouchNodeComponent::create());
    taps->addListners(ComponentTouchBegan, [this, taps] { crackPearl(taps); });
    pointAt(shell_);
}

// The first tap shows picture 1, which `offerShell` has set already, so the visible change there
// comes from the chips. Taps two to four show pictures 2 to 4, and the burst carries on from
// picture 5.
void MakeStep2Layer::crackPearl(TouchNodeComponent* taps) {
    stopPrompt();
    shell_->setFile(filledIn(kCrackingFrames, ++shellTapCount_));
    playEffect(StudioLayer::generalBtnSound);
    playEffect(kFlyInSound);
    addChips(shell_, 1);
    if (shellTapCount_ < kTapsToBurst) return;
    // Further taps during the burst would count past the limit and start it again.
    taps->setEnabled(false);
    playEffect(kShatterSound);
    shell_->run(showPictures(kCrackingFrames, 5, 8, 0.15f));
    addChips(shell_, 5);
    run(sequence(delay(1), call([this] { burstPearl(); })));
}

void MakeStep2Layer::burstPearl() {
    // The bobbing started in `offerShell` runs forever and would pull against the leap off the
    // screen.
    shell_->stopActions();
    showFireworks();
    showColor(NodalHelper::getNodeWordPos(shell_));
    shell_->run(sequence(delay(4), leapTo(centreFor(shell_) + kOffTop), hide()));
}

void MakeStep2Layer::showColor(Point point) {
    for (float wait = 0; const Dye& dye : kDyes) {
        Node* bottle = node(bottleName(dye));
        // The layout position has to be read before the bottle is moved into the shell, as it is
        // where the bottle will land.
        const Point home = bottle->position();
        bottle->setScale(0);
        bottle->setPosition(NodalHelper::getNodePosLocation(bottle, point));
        // The bottles start half a second apart and make the same leap, so the last in the table
        // is also the last to land. Only then are all four at rest, which `addCompoent` needs
        // because it records their positions as home.
        const Action landed = &dye == &kDyes.back() ? call([this] { addCompoent(); }) : Action();
        bottle->run(sequence(delay(wait), sound(kFlyInSound), show(), leapTo(home, 1, 180), landed));
        wait += kSecondsBetweenArrivals;
    }
}

void MakeStep2Layer::addCompoent() {
    // Listed in the order of `bowls_`, since the drop handler uses the target number as an index.
    const Drag ontoBowls{.type = kMoveBackIfMissed,
                         .targets = {"smallbowl1", "smallbowl2", "smallbowl3", "smallbowl4"},
                         .checkPoint = {0.5f, 0.2f}};
    for (const Dye& dye : kDyes) {
        Node* body = node(bottleName(dye));
        const Bottle bottle{dye, body, body->position(), makeDraggable(body, ontoBowls)};
        // The bottle is captured by value because the loop's own copy is gone by the time a drop
        // comes.
        bottle.drag->addListners(ComponentTouchEnd, [this, bottle](ZKComponent*, OperateListner* event) {
            drop(bottle, bowls_[event->value<int>()]);
        });
    }
}

// Dragging is switched off at once, so the bottle can't be caught while it pours or leaps home. A
// bottle dropped on a coloured bowl gets its drag back only after landing; one that pours never
// does.
void MakeStep2Layer::drop(const Bottle& bottle, Bowl& bowl) {
    bottle.drag->setEnabled(false);
    if (!bowl.colour.empty()) {
        bottle.body->run(sequence(leapTo(bottle.home), call([bottle] { bottle.drag->setEnabled(true); })));
        return;
    }
    // Claimed before the pouring starts, so that a second bottle dropped here meanwhile is sent
    // home.
    bowl.colour = bottle.dye.name;
    const float side = bottle.dye.side;
    // For purple, with side -1, this is 100 to the right of the bowl and 260 above it; the bottle
    // tips by -128 and leaves to the left. Blue, with side 1, mirrors that.
    const Point above = NodalHelper::getLocationPosByOtherNode(bottle.body, bowl.vessel) + Point{-100 * side, 260};
    // Counted once the bottle has left, so the spoon waits for the last pour to end.
    const auto count = [this] {
        if (++bowlCount_ == bowls_.size()) showspoon();
    };
    bottle.body->run(sequence(tipOver(above, 128 * side, 150), call([this, bottle, &bowl] { drip(bottle, bowl); }),
                              delay(1), moveBy(1, kOffRight * side), call(count)));
}

void MakeStep2Layer::drip(const Bottle& bottle, const Bowl& bowl) {
    auto* drops = node<Emitter>(bowl.colour + "_p");
    drops->setPicture(kitchenPicture(bottleName(bottle.dye) + "_drip"));
    showAndRestart(drops);
    drops->run(sequence(sound(kDripSound), delay(1), hide()));
    // `prepareToStir` finds the puddle by this name. The four bowls share it, so it has to be
    // looked up through its own bowl.
    addPuddle(bowl.vessel, bottleName(bottle.dye) + "_drip2", 1, 1)->setName("smallbowl_color_in");
}

void MakeStep2Layer::showspoon() {
    // The same counter now starts again for the stirred bowls.
    bowlCount_ = 0;
    Node* spoon = node("spoon");
    spoon->setScale(0.7f);
    TouchMoveComponent* drag = makeDraggable(spoon, {.type = kMoveReportTarget,
                                                     .targets = {"limit_1", "limit_2", "limit_3", "limit_4"},
                                                     .checkPoint = {0.2f, 0.13f},
                                                     .raised = false});
    springIn(spoon, kShowRight);
    // `stopStirring` touches the cream of all four bowls, so they must be filled in before a
    // listener can fire.
    for (Bowl& bowl : bowls_) prepareToStir(bowl, drag);

    // A finger that only touches the spoon must not strand it half off the screen, so it takes over by moving.
    drag->addListners(ComponentTouchMoveInRect, [this, spoon](ZKComponent*, OperateListner* event) {
        spoon->stopActions();
        stir(event->value<int>());
    });
    for (const auto event : {ComponentTouchMoveStand, ComponentTouchCancle, ComponentTouchEnd}) {
        drag->addListners(event, [this] { stopStirring(); });
    }
}

void MakeStep2Layer::prepareToStir(Bowl& bowl, TouchMoveComponent* drag) {
    Mixture& cream = bowl.cream.emplace(bowl.vessel, node(bowl.vessel->name() + "_up"));
    cream.take(node(bowl.vessel->name() + "_in"));
    cream.take(bowl.vessel->childNamed("smallbowl_color_in"));
    cream.setStages(kitchenPictures("smallbowl_" + bowl.colour, 4), 1, [this, &bowl, drag] { finishBowl(bowl, drag); });
}

// Called for every reported move, but stirring starts only when the spoon enters a bowl. Going
// from no target to bowl 2 starts it; the next move within bowl 2 finds the same index and
// returns.
void MakeStep2Layer::stir(int bowlIndex) {
    if (bowlIndex == TouchMoveComponent::kNoTarget) return stopStirring();
    if (std::exchange(stirBowlIndex_, bowlIndex) == bowlIndex || bowls_[bowlIndex].isStirred) return;
    node<Sprite>("spoon")->setFile(kitchenPicture("spoon2"));
    bowls_[bowlIndex].cream->stir();
    startLoop(kStirSound);
}

void MakeStep2Layer::stopStirring() {
    node<Sprite>("spoon")->setFile(kitchenPicture("spoon"));
    stirBowlIndex_ = TouchMoveComponent::kNoTarget;
    stopLoop();
    for (Bowl& bowl : bowls_) bowl.cream->rest();
}

void MakeStep2Layer::finishBowl(Bowl& bowl, TouchMoveComponent* drag) {
    // `stopStirring` forgets the current bowl, so the next move over this one would look like a
    // fresh entry. This flag is what keeps it from being stirred again.
    bowl.isStirred = true;
    stopStirring();
    bowl.cream->settle();
    celebrate(bowl.vessel, kStarsZ);
    if (++bowlCount_ < bowls_.size()) return;
    drag->setEnabled(false);
    node("spoon")->run(sequence(moveBy(1, kOffRight), call([this] { clearTable(); })));
}

void MakeStep2Layer::clearTable() {
    for (const Bowl& bowl : bowls_) bowl.vessel->run(moveBy(1, kOffRight));
    // The wait equals the second that the bowls take to slide away.
    run(sequence(delay(1), goingTo("MakeStep3Layer", SceneChange::atOnce)));
}

} // namespace vortland
