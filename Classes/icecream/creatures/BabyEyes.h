#pragma once

#include "Classes/common/components/TouchComponent.h"

namespace vortland {

/// Its owner is a pupil, which follows any drag a little way inside a small circle and springs back afterwards.
class BabyEyes final : public TouchComponent {
public:
    static BabyEyes* create() { return make<BabyEyes>(); }

private:
    void onAdd() override;
    void touchMoveLis(const Touch& touch) override;
    void touchEndLis(const Touch& touch) override;
    void touchCanceLis(const Touch& touch) override { touchEndLis(touch); }

    Point restPosition_;
    Point circleCentre_;
    float circleRadius_ = 0;
};

} // namespace vortland
