/*
 * Runs the scooping as a chain in which the end of one animation starts the next stage. The cone
 * and the tub come in, then the scooper, whose Ladle is told in turn to expect a scoop and a
 * serve. ballNumber_ picks the nodes for the current ball, goes up once that ball has grown, and
 * then decides whether to go on, offer the button or leave. The button and the third ball both end
 * in showNext.
 */
#include "Classes/icecream/making/MakeStep5Layer.h"

#include "Classes/icecream/FoodData.h"
#include "engine/core/Log.h"

namespace vortland {
namespace {

const SceneRegistration<MakeStep5Layer> kRegistration("MakeStep5Layer");

constexpr int kFewestBalls = 2;
// Numbers from 1 up to this complete the scooper_y and cone_in names, so a higher limit needs more
// such nodes in the layout and in the list that init hides.
constexpr int kMostBalls = 3;
constexpr int kCupFrontZ = 5;

} // namespace

void MakeStep5Layer::init() {
    StepScene::init();
    hideNodes(
        {"cone", "glassbox", "scooper", "scooper_y1", "scooper_y2", "scooper_y3", "cone_in1", "cone_in2", "cone_in3"});
    // Stays 0 for a cone with two balls; growBall sets 1 once the third has grown.
    FoodData::setHamIndex(0);
}

void MakeStep5Layer::touchEnd(Widget* widget) {
    if (!nextArmed_) return;
    logTrace("{}", widget->name());
    if (widget->name() != "btn_next") return;
    nextArmed_ = false;
    showNext();
}

void MakeStep5Layer::showUI() {
    arcIn(node("cone"), [this] { bounceIn(node("glassbox"), kShowLeft, [this] { addCompoent(); }); });
}

void MakeStep5Layer::addCompoent() {
    arcIn(node("scooper"), [this] {
        const auto centreOf = [this](const char* name) { return NodalHelper::getNodeWordPos(node(name)); };
        ActionHelper::runMoveTwoHideAction(finger, centreOf("scooper"), centreOf("glassbox"), centreOf("cone"), 0.8f);
        addScooperCompoent();
    });
}

void MakeStep5Layer::addScooperCompoent() {
    Node* scooper = node("scooper");
    node("scooper_up")->setZ(kCupFrontZ);
    TouchMoveComponent* drag = makeDraggable(scooper, {.type = kMoveReportTarget, .targets = {"limit", "cone_limit"}});
    // scoop, serve, growBall and showNext use scooper_ unchecked, so it has to be filled before
    // any of them runs.
    scooper_.emplace(scooper, node("scooper_in"), drag,
                     Ladle::Handlers{.scoop = [this] { scoop(); }, .serve = [this] { serve(); }});
    scooper_->expectScoop();
}

void MakeStep5Layer::scoop() {
    Node* scooper = node("scooper");
    Node* mark = node(filledIn("scooper_y%d", ballNumber_));
    const auto lift = [this, mark] {
        mark->setVisible(true);
        node("scooper_in")->setVisible(true);
    };
    const Point cupOnMark =
        NodalHelper::getLocationPosByOtherNode(scooper, mark) + Point{0, 20} + scooper->size().at(0.3f, 0.81f);
    scooper->run(sequence(Ladle::scooping(cupOnMark, -77, -40), call(lift), delay(0.3f),
                          call([this] { scooper_->expectServe(); })));
}

void MakeStep5Layer::serve() {
    Node* scooper = node("scooper");
    Node* ball = node(filledIn("cone_in%d", ballNumber_));
    const Point cupAboveBall =
        NodalHelper::getLocationPosByOtherNode(scooper, ball) + Point{0, 250} + scooper->size().at(0.34f, 0.11f);
    // What follows waits out the way home, whether the scooper gets there or is caught on the way.
    scooper->run(sequence(scooper_->serving(cupAboveBall, ball, [this, ball] { growBall(ball); }), delay(0.6f),
                          call([this] { scooper_->goHome(); }), delay(1), call([this] { offerWayOn(); })));
}

void MakeStep5Layer::growBall(Node* ball) {
    const auto count = [this] {
        // Ball 1 makes the number 2 and ball 2 makes it 3, so another scoop is awaited; ball 3
        // makes it 4, and the ladle is not asked again.
        if (++ballNumber_ <= kMostBalls) return scooper_->expectScoop();
        FoodData::setHamIndex(1);
    };
    // Shrunk before it is shown, or the ball would flash up at its full size.
    ball->setScale(0);
    ball->run(sequence(show(), scaleTo(0.3f, 0.8f), call(count)));
}

void MakeStep5Layer::offerWayOn() {
    // Read after growBall has counted: with ballNumber_ at 3, two balls are on the cone.
    const int served = ballNumber_ - 1;
    if (served == kFewestBalls) springInQuietly(node("btn_next"), kShowRight, [this] { nextArmed_ = true; });
    if (served == kMostBalls) node("scooper")->run(sequence(fadeOut(0.5f), call([this] { showNext(); })));
}

void MakeStep5Layer::showNext() {
    // The button can be touched while the third ball is on its way, so a second call is turned
    // away here.
    if (std::exchange(nextShown_, true)) return;
    putOutOfSight(node("btn_next"));
    scooper_->putAway();
    node("scooper")->setVisible(false);
    playEffect(kFlyInSound);
    Node* tub = node("glassbox");
    Node* cone = node("cone");
    tub->run(leapTo(centreFor(tub) + kOffLeft));
    cone->run(sequence(delay(1), leapTo(centreFor(cone) + Point{0, -150}), call([this] { showHearts(); }), delay(2),
                       goingTo("IceDecLayer", SceneChange::fade)));
}

} // namespace vortland
