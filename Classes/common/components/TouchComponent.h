#pragma once

#include "Classes/common/components/ZKComponent.h"

namespace vortland {

/// Hears touches in its owner's place in the drawing order, whether the owner is visible or not.
class TouchComponent : public ZKComponent {
public:
    static TouchComponent* create() { return make<TouchComponent>(); }

    static bool isPointInNode(const Node* node, Point world) { return node && node->containsWorldPoint(world); }

    /// It swallows the touches that it claims, unless told otherwise.
    void setSwallowTouches(bool swallows);

protected:
    virtual bool isCotain(const Touch&) const { return true; }
    /// Returns whether it claims the touch.
    virtual bool touchBeganLis(const Touch& touch) { return isCotain(touch); }
    virtual void touchMoveLis(const Touch&) {}
    virtual void touchEndLis(const Touch&) {}
    virtual void touchCanceLis(const Touch&) {}

    /// Sends ComponentTouchMoveStand once short steps have gone on for a while with no long one among them.
    void checkTouchMove(Point step);
    void stopCheckingTouchMove() { unSchedule(stillness_); }

private:
    Listener* createLis() override;

    bool swallowTouches_ = true;
    Timer stillness_;
};

} // namespace vortland
