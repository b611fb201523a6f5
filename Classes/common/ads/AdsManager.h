// Ads: a facade over the Java side's ads object, and the overlay that waits for a full-screen ad between two screens.
// All of it runs on the game thread.
#pragma once

#include "Classes/common/ads/AdsKind.h"

namespace vortland {

class AdsManagerDelegate {
public:
    virtual ~AdsManagerDelegate() = default;

    virtual void onAdsLoaded(ADS_TYPE) {}
    virtual void onAdsLoadFailed(const std::string& /*message*/, ADS_TYPE) {}
    virtual void onAdsClicked(ADS_TYPE) {}
    virtual void onAdsExpanded(ADS_TYPE) {}
    virtual void onAdsCollapsed(ADS_TYPE) {}
};

class AdsManager final : public SingleInstance<AdsManager> {
public:
    AdsManager();

    void preloadAllAds();
    /// For a full-screen kind, whether it is shown at once. A banner or a rectangle always counts as shown.
    bool showAds(ADS_TYPE type);
    /// For banners and rectangles only.
    void setVisiable(ADS_TYPE type, bool visible);
    bool isFullScreenShowing() const;
    void destroy();

    /// It must clear this before it goes.
    AdsManagerDelegate* delegate = nullptr;
    /// The full-screen ads that have opened, less those that have closed.
    int fullScreenCount = 0;
    bool bannerShown = false;
    bool rectShown = false;

private:
    void connect(AdsKind& ads);
};

} // namespace vortland
