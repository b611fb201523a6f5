/*
 * Turns the touches that begin on its owner into events, passing on the finger's location with
 * each move and with a release on the owner.
 */
#include "Classes/common/components/TouchNodeComponent.h"

namespace vortland {
namespace {

const auto kClassInfo = DynClassInfo::of<TouchNodeComponent>("TouchNodeComponent");

} // namespace

bool TouchNodeComponent::touchBeganLis(const Touch& touch) {
    if (!isCotain(touch)) return false;
    dispatcherEvent(ComponentTouchBegan);
    return true;
}

void TouchNodeComponent::touchMoveLis(const Touch& touch) {
    dispatcherEventWithData(ComponentTouchMove, touch.location);
    checkTouchMove(touch.delta());
}

void TouchNodeComponent::touchEndLis(const Touch& touch) {
    // A release beside the owner takes the cancel path, so listeners hear an end or a cancel, not
    // both.
    isCotain(touch) ? dispatcherEventWithData(ComponentTouchEnd, touch.location) : touchCanceLis(touch);
}

} // namespace vortland
