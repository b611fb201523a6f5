/*
 * Turns its owner by listening to its own touch events, adding the angle swept round the anchor
 * between two successive finger positions.
 */
#include "Classes/common/components/TouchRotateComponent.h"

#include "Classes/common/helpers/NodalHelper.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace vortland {
namespace {

const auto kClassInfo = DynClassInfo::of<TouchRotateComponent>("TouchRotateComponent");

} // namespace

void TouchRotateComponent::init() {
    TouchNodeComponent::init();
    addListners(ComponentTouchBegan, [this] { lastPoint_.reset(); });
    addListners(ComponentTouchMove, [this](ZKComponent*, OperateListner* event) { rotateTime(event->value<Point>()); });
}

void TouchRotateComponent::rotateTime(Point location) {
    // A touch's first step only records the finger, as there is nothing yet to measure from.
    const std::optional<Point> last = std::exchange(lastPoint_, location);
    if (!last) return;
    const Point pivot = NodalHelper::getNodeWordPos(owner(), owner()->anchor());
    const float angle = owner()->rotation() + clockwiseAngle(*last - pivot, location - pivot);
    logTrace("{:f}", angle);
    // The next step starts from the limited angle: at 170 with an end of 180, a sweep of 20 gives
    // 190, sets 180 and sends the event.
    owner()->setRotation(isSwitch_ ? std::min(std::max(angle, 0.0f), endRotate_) : angle);
    if (!isSwitch_ || angle >= endRotate_) dispatcherEvent(TouchRoateteEnd);
}

} // namespace vortland
