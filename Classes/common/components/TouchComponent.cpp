/*
 * Listens for touches on the component's life node, passes them to its handlers, and tells when a
 * finger is held still.
 */
#include "Classes/common/components/TouchComponent.h"

namespace vortland {
namespace {

const auto kClassInfo = DynClassInfo::of<TouchComponent>("TouchComponent");

constexpr float kLongestStillStep = 4;
constexpr float kSecondsToStand = 0.4f;

} // namespace

Listener* TouchComponent::createLis() {
    return lifeNode().listenToTouches({.swallows = swallowTouches_,
                                       .began = [this](const Touch& touch) { return touchBeganLis(touch); },
                                       .moved = [this](const Touch& touch) { touchMoveLis(touch); },
                                       .ended = [this](const Touch& touch) { touchEndLis(touch); },
                                       .cancelled = [this](const Touch& touch) { touchCanceLis(touch); }});
}

void TouchComponent::setSwallowTouches(bool swallows) {
    swallowTouches_ = swallows;
    // A listener takes the setting when it is created, so one that exists has to be told.
    if (listener()) listener()->setSwallows(swallows);
}

// A step of 5 stops the check; a step of 3 starts the 0.4-second timer or, if it is running,
// leaves it alone, so that small tremors do not put the event off.
void TouchComponent::checkTouchMove(Point step) {
    const bool isMoved = step.length() > kLongestStillStep;
    if (isMoved) return stopCheckingTouchMove();
    if (isSchedule(stillness_)) return;
    stillness_ = scheduleOnce([this] { dispatcherEvent(ComponentTouchMoveStand); }, kSecondsToStand);
}

} // namespace vortland
