/*
 * Turns a draggable tool into one that scoops and serves by turns. Reaching a target that suits
 * the current state makes the ladle busy, stops the drag and calls the owner's handler. The owner
 * then runs the movements offered here and calls expectServe() or expectScoop() to open the next
 * turn.
 */
#include "Classes/icecream/making/Ladle.h"

#include "Classes/icecream/making/MakingScene.h"

namespace vortland {
namespace {

constexpr int kSourceTarget = 0;
constexpr int kServingTarget = 1;
constexpr int kHomewardTag = 1;
constexpr int kFallingZ = 10;

} // namespace

Ladle::Ladle(Node* tool, Node* helping, TouchMoveComponent* drag, Handlers handlers)
    : tool_(tool), helping_(helping), drag_(drag), handlers_(std::move(handlers)), home_(tool->position()) {
    drag->addListners(ComponentTouchBegan, [tool] { tool->stopAction(kHomewardTag); });
    drag->addListners(ComponentTouchMoveInRect,
                      [this](ZKComponent*, OperateListner* event) { reach(event->value<int>()); });
}

void Ladle::reach(int target) {
    // The finger may have stayed down ever since the last helping.
    tool_->stopAction(kHomewardTag);
    // A full ladle over the source and an empty one over the serving place do nothing, nor does a
    // busy one anywhere.
    const bool scoops = state_ == State::empty && target == kSourceTarget;
    const bool serves = state_ == State::full && target == kServingTarget;
    if (!scoops && !serves) return;
    // Set before the handler is called, since a handler may itself call expectScoop() or
    // expectServe(), and that state has to last.
    state_ = State::busy;
    drag_->setEnabled(false);
    scoops ? handlers_.scoop() : handlers_.serve();
}

void Ladle::release() {
    // Restores dragging but leaves the state alone; after putAway() it keeps the drag off.
    drag_->setEnabled(!isPutAway_);
}

void Ladle::expectScoop() {
    state_ = State::empty;
    release();
}

void Ladle::expectServe() {
    state_ = State::full;
    release();
}

void Ladle::putAway() {
    isPutAway_ = true;
    drag_->setEnabled(false);
}

Action Ladle::scooping(Point place, float fromAngle, float toAngle, Action dipped) {
    return sequence(together(jumpTo(0.2f, place, 100), rotateTo(0.2f, fromAngle)), sound("sound/scrape_ice.mp3"),
                    std::move(dipped),
                    together(rotateTo(0.6f, toAngle), sequence(moveBy(0.3f, {-5, -8}), moveBy(0.3f, {-5, 8}))));
}

Action Ladle::serving(Point hover, Node* target, std::function<void()> landed) {
    return sequence(leapTo(hover, 1, 150), jumpBy(0.5f, {}, 30),
                    call([this, target, landed = std::move(landed)] { dropOn(target, landed); }));
}

void Ladle::dropOn(const Node* target, const std::function<void()>& landed) {
    const Action fall = moveTo(0.5f, NodalHelper::getLocationPosByOtherNode(helping_, target));
    // Built before the helping moves or changes its z, so it records where to put it back. Hiding
    // comes first, so the return is not seen.
    const Action putBack = sequence(hide(), place(helping_->position()),
                                    callWithNode([z = helping_->z()](Node& helping) { helping.setZ(z); }));
    helping_->setZ(kFallingZ);
    helping_->run(sequence(eased(ease::sineIn, fall), sound("sound/general/add batter.mp3"), putBack, call(landed)));
}

void Ladle::goHome() {
    tool_->run(moveTo(1, home_), kHomewardTag);
}

} // namespace vortland
