/*
 * Builds the stock movements that bring nodes on screen, make them pulse or show a gesture as a
 * hint. The fly-ins first put the node outside the screen, then run a move followed by the
 * callback in one sequence, so stopping that action also drops the callback. Hints share one
 * endless loop of showing, moving, hiding and waiting. Some functions run the action on a node,
 * while others return it for the caller to run.
 */
#include "Classes/common/helpers/ActionHelper.h"

#include "Classes/common/helpers/MoveOvalBy.h"
#include "Classes/common/helpers/NodalHelper.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Director.h"

namespace vortland {
namespace {

constexpr float kArcHeight = 150;
constexpr float kSecondsBetweenHints = 2.7f;
constexpr ScaleStep kSquash[] = {{0.13f, 1, 0.9f},  {0.11f, 0.92f, 1}, {0.1f, 1, 0.96f},
                                 {0.09f, 0.98f, 1}, {0.08f, 1, 0.99f}, {0.07f, 0.99f, 1}};

void flyIn(Node* node, Point position, ShowDirection from, Easing easing, ActionHelper::Callback arrived,
           float seconds) {
    ActionHelper::setStartPostion(node, position, from);
    node->run(sequence(eased(std::move(easing), moveTo(seconds, position)), call(std::move(arrived))));
}

// The movement has to put the node back at its own start, since each round begins where the last
// one ended.
void runHint(Node* node, Action movement) {
    node->run(forever(sequence(show(), std::move(movement), hide(), delay(kSecondsBetweenHints))));
}

} // namespace

void ActionHelper::setStartPostion(Node* node, Point position, ShowDirection from) {
    // Screen edges are known in world coordinates, so the work is done there and converted back at
    // the end.
    Point world = node->parent() ? node->parent()->toWorld(position) : position;
    // How far the node reaches left of and below its anchor, and next how far right and above. An
    // unscaled node 100 wide with its anchor at a quarter has 25 and 75: from the left it starts
    // at x = -75, and from the right of an 800 wide screen at 825, just out of sight both times.
    const Point before = node->size().at(node->anchor());
    const Point after = node->size().at(1, 1) - before;
    switch (from) {
    case kShowTop: world.y = screenSize().height + before.y; break;
    case kShowBottom: world.y = -after.y; break;
    case kShowLeft: world.x = -after.x; break;
    case kShowRight: world.x = screenSize().width + before.x; break;
    }
    node->setPosition(NodalHelper::getNodePosLocation(node, world));
}

void ActionHelper::showBackInOut(Node* node, Point position, ShowDirection from, Callback arrived, float seconds) {
    flyIn(node, position, from, ease::backInOut, std::move(arrived), seconds);
}

void ActionHelper::showBouce(Node* node, Point position, ShowDirection from, Callback arrived, float seconds) {
    flyIn(node, position, from, ease::bounceOut, std::move(arrived), seconds);
}

void ActionHelper::showEaseElastic(Node* node, Point position, ShowDirection from, Callback arrived, float seconds) {
    flyIn(node, position, from, ease::elasticOut(1), std::move(arrived), seconds);
}

void ActionHelper::showBezier(Node* node, Point position, ShowDirection from, Callback arrived, float seconds) {
    const Point whole = node->size().at(1, 1);
    // A node placed by its corner is moved out by its whole size on either side.
    const Point before = node->isPlacedByCorner() ? whole : node->size().at(node->anchor());
    const Point after = node->isPlacedByCorner() ? whole : whole - before;
    const Point start{from == kShowLeft ? -after.x : screenSize().width + before.x, -after.y};
    // Halfway across and 150 above the goal: from (-50, -50) to (400, 300) it is (175, 450). It
    // serves as both control points, so the node rises and then comes down onto its place.
    const Point control{(start.x + position.x) / 2, position.y + kArcHeight};
    node->setPosition(start);
    node->run(sequence(curveTo(seconds, control, control, position), call(std::move(arrived))));
}

void ActionHelper::delayFunc(float seconds, Node* node, Callback callback) {
    node->run(sequence(delay(seconds), call(std::move(callback))));
}

Action ActionHelper::createUpDownPrompt() {
    // The two steps cancel out, so the node doesn't drift, but stopping the action midway leaves
    // it up to 10 too high.
    return forever(sequence(moveBy(0.35f, {0, 10}), moveBy(0.35f, {0, -10})));
}

Action ActionHelper::createScaleAction() {
    return forever(sequence(scaleTo(0.8f, 1.1f), scaleTo(0.8f, 0.9f)));
}

Action ActionHelper::getScaleBtnAction() {
    return scaleThrough(kSquash);
}

Action ActionHelper::scaleThrough(std::span<const ScaleStep> steps) {
    std::vector<Action> actions;
    for (const ScaleStep& step : steps) actions.push_back(scaleTo(step.seconds, step.scaleX, step.scaleY));
    return sequence(std::move(actions));
}

void ActionHelper::runMoveHideAction(Node* node, Point start, Point end, float seconds) {
    node->setPosition(start);
    runHint(node, sequence(place(start), moveTo(seconds, end)));
}

void ActionHelper::runMoveTwoHideAction(Node* node, Point start, Point middle, Point end, float seconds) {
    // Converted once, when the hint is set up, so the path then stays fixed in the parent's space.
    const auto local = [node](Point world) { return NodalHelper::getNodePosLocation(node, world); };
    runHint(node, sequence(place(local(start)), moveTo(seconds, local(middle)), moveTo(seconds, local(end))));
}

void ActionHelper::runMoveOvalByHideAction(Node* node, Point center, float a, float b, float seconds,
                                           bool anticlockwise) {
    // The z pair is left at its default, so the node's z is set to 0 throughout the turn.
    runHint(node, MoveOvalBy::create(seconds, {center, a, b, anticlockwise}));
}

} // namespace vortland
