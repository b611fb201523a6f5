#pragma once

#include "Classes/common/screens/BaseStepLayer.h"
#include "Classes/icecream/LayoutNodes.h"

namespace vortland {

/// The buttons that lie over every step scene: home, more games and photo.
class UILayer final : public WithLayout<BaseStepLayer> {
public:
    static UILayer* create() { return make<UILayer>(); }

    void setNoCamer() { hidePhoto(); }
    void hidePhoto();

    /// Shows two fingers spreading, for two seconds.
    void showHit();
    /// Shows one finger wandering about, until hideHit().
    void showTipMove();
    void hideHit();

private:
    void init() override;
    void touchEnd(Widget* widget) override;

    static void returnHome();
    /// Opens the photo panel with a snapshot of the scene.
    void saveAbumle();
    Sprite* addHintFinger();

    Weak<Sprite> moveFinger_;
};

} // namespace vortland
