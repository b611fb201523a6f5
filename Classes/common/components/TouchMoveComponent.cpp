/*
 * Drags its owner with the finger and judges where it lies by testing a point or a shape against
 * target polygons in the world. A touch that begins on the owner is claimed, and the first move
 * notes what is needed to go back. Each move then places the owner by move type and sends its
 * events. A release or a cancel ends the stillness check, and either reports at once or springs
 * the owner back and reports when it is home.
 */
#include "Classes/common/components/TouchMoveComponent.h"

#include "Classes/common/helpers/NodalHelper.h"
#include "engine/motion/Actions.h"

#include <algorithm>

namespace vortland {
namespace {

const auto kClassInfo = DynClassInfo::of<TouchMoveComponent>("TouchMoveComponent");

constexpr int kDraggedZ = 500;
constexpr int kSpringBackTag = 999;
constexpr float kSpringBackSeconds = 0.2f;

} // namespace

// Shifts the check point's present place by the move still to be made: with the owner at (100,
// 100), its check point at (150, 150) and (120, 100) asked for, the answer is (170, 150).
Point TouchMoveComponent::getCheckPointInPoints(Point position) const {
    return NodalHelper::getNodeWordPos(owner(), checkPoint_) + position - owner()->position();
}

int TouchMoveComponent::getTargetIndex(Point world) const {
    // Where targets overlap, the earliest in the list wins, so the order in which they were given
    // matters.
    const auto hit =
        std::ranges::find_if(targets_, [world](const auto& target) { return target->containsPoint(world); });
    return hit == targets_.end() ? kNoTarget : static_cast<int>(hit - targets_.begin());
}

bool TouchMoveComponent::fitsTargetAt(const Touch& touch) const {
    const Node* node = owner();
    if (!checkPolygon_) return targetAt(NodalHelper::getNodePosLocation(node, touch.location)) != kNoTarget;
    // The shape is tested as if the owner's middle were under the finger: in a 100 by 100 owner
    // touched at (70, 50), each corner shifts by (20, 0).
    const Point shift = node->fromWorld(touch.location) - node->size().centre();
    std::vector<Point> shape = checkPolygon_->getPolygonPoits();
    for (Point& corner : shape) corner = node->toWorld(corner + shift);
    // One target must hold the whole shape; two that adjoin don't count together.
    return std::ranges::any_of(targets_, [&](const auto& target) {
        return PolygonHelp::isPolygonInPolygon(shape, target->getPolygonPoits());
    });
}

bool TouchMoveComponent::touchBeganLis(const Touch& touch) {
    if (!isPointInNode(owner(), touch.location)) return false;
    locationPoint_ = touch.location;
    dispatcherEvent(ComponentTouchBegan);
    return true;
}

void TouchMoveComponent::touchMoveLis(const Touch& touch) {
    Node* node = owner();
    // Saved only while nothing is saved, or the second move would record the raised z as the one
    // to restore.
    if (brintTop_ && !savedZOrder_) {
        savedZOrder_ = node->z();
        node->setZ(kDraggedZ);
    }
    if (!ornagnalPos_) ornagnalPos_ = node->position();
    // Both points go through the parent's space, so the step is in units of the owner's position
    // even under a scaled parent.
    const Point underFinger = NodalHelper::getNodePosLocation(node, touch.location);
    const Point step = underFinger - NodalHelper::getNodePosLocation(node, touch.previous);
    checkTouchMove(step);
    locationPoint_ = touch.location;

    if (moveType_ == kMoveReportTarget) {
        node->setPosition(underFinger);
        dispatcherEventWithData(ComponentTouchMoveInRect, targetAt(underFinger));
    } else if (moveType_ == kMoveInsideTargets) {
        if (fitsTargetAt(touch)) {
            node->setPosition(underFinger);
            dispatcherEventWithData(ComponentTouchMove, touch.delta());
        }
        dispatcherEventWithData(ComponentTouchMoveALL, touch.delta());
    } else {
        // The block above raises the owner only when it saves a z, while this holds it up at every
        // step.
        if (brintTop_) node->setZ(kDraggedZ);
        node->setPosition(node->position() + step);
        dispatcherEventWithData(ComponentTouchMove, step);
    }
}

void TouchMoveComponent::touchEndLis(const Touch&) {
    stopCheckingTouchMove();
    if (moveType_ == kMoveInsideTargets || moveType_ == kMoveFree) {
        savedZOrder_.reset();
        return dispatcherEvent(ComponentTouchEnd);
    }
    // Asking about the present position makes the shift zero, so the check point is tested where
    // it is now, wherever the finger is.
    const int target = targetAt(owner()->position());
    if (target == kNoTarget && moveType_ == kMoveBackIfMissed) return backToStart();
    if (target != kNoTarget) savedZOrder_.reset();
    dispatcherEventWithData(ComponentTouchEnd, target);
}

void TouchMoveComponent::touchCanceLis(const Touch&) {
    stopCheckingTouchMove();
    moveType_ == kMoveBackIfMissed ? backToStart() : lowerAndCancel();
}

void TouchMoveComponent::backToStart() {
    if (!ornagnalPos_ || !owner()) return;
    owner()->stopAction(kSpringBackTag);
    owner()->run(eased(ease::elasticOut(), moveTo(kSpringBackSeconds, *ornagnalPos_)), kSpringBackTag);
    springingBack_ = scheduleOnce([this] { bakeToStartEnd(); }, kSpringBackSeconds);
}

void TouchMoveComponent::bakeToStartEnd() {
    // Set outright before the event goes out, so listeners find the owner exactly at its start.
    owner()->setPosition(*ornagnalPos_);
    lowerAndCancel();
}

void TouchMoveComponent::lowerAndCancel() {
    // Emptying the saved z as it is used lets the next drag save a fresh one.
    if (const auto z = std::exchange(savedZOrder_, std::nullopt)) owner()->setZ(*z);
    dispatcherEvent(ComponentTouchCancle);
}

} // namespace vortland
