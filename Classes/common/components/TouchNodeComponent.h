#pragma once

#include "Classes/common/components/TouchComponent.h"

namespace vortland {

/// Reports the touches that begin on its owner: began, moved, held still, and released on it or beside it.
class TouchNodeComponent : public TouchComponent {
public:
    static TouchNodeComponent* create() { return make<TouchNodeComponent>(); }

private:
    bool isCotain(const Touch& touch) const override { return isPointInNode(owner(), touch.location); }
    bool touchBeganLis(const Touch& touch) override;
    void touchMoveLis(const Touch& touch) override;
    void touchEndLis(const Touch& touch) override;
    void touchCanceLis(const Touch&) override { dispatcherEvent(ComponentTouchCancle); }
};

} // namespace vortland
