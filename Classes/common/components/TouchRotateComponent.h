#pragma once

#include "Classes/common/components/TouchNodeComponent.h"

namespace vortland {

/// Turns its owner by the angle that the finger sweeps round the owner's anchor. It sends TouchRoateteEnd at every
/// step, or as a dial at every step that reaches the end.
class TouchRotateComponent final : public TouchNodeComponent {
public:
    static TouchRotateComponent* create() { return make<TouchRotateComponent>(); }

    /// Makes the owner a dial, which stays between 0 and the end angle.
    void setIsSwitch(bool isSwitch) { isSwitch_ = isSwitch; }
    void setEndRotate(float angle) { endRotate_ = angle; }

private:
    void init() override;
    void rotateTime(Point location);

    float endRotate_ = 180;
    bool isSwitch_ = false;
    /// Where the finger was at its last step; none before a touch's first.
    std::optional<Point> lastPoint_;
};

} // namespace vortland
