#pragma once

#include "Classes/common/screens/BaseStepLayer.h"

namespace vortland {

/// An app's home screen, with its play, more-games and privacy buttons, and the exit dialog on the back key.
class BaseHomeLayer : public BaseStepLayer {
public:
    /// The address of the privacy page: a setting, which the host fills in from its command line.
    static inline std::string privacyUrlSetting;

    BaseHomeLayer() { sideBtns.clear(); }

protected:
    void touchEnd(Widget* widget) override;
    bool onBack() override;
    virtual void playClick();
    /// Shows the ad-loading overlay.
    virtual void showAdsCallBack() = 0;

    /// The registered class of the screen that "btn_play" opens.
    std::string nextLayerName;
    std::string startSound = "sound/start.mp3";
    std::string privacyUrl = privacyUrlSetting;
};

} // namespace vortland
