/*
 * Joins the four kinds of ad to one delegate and gives the game a single place to ask for them.
 * The constructor puts a function into each event of each kind, so events reach the delegate only
 * once the manager exists. Full-screen ads are counted as they open and close, while requests go
 * the other way, to the Java side.
 */
#include "Classes/common/ads/AdsManager.h"

#include "Classes/common/ads/AdsManagerJni.h"

namespace vortland {
namespace {

bool isFullScreen(ADS_TYPE type) {
    return type == kTypeCrosspromoAds || type == kTypeInterstitialAds;
}

} // namespace

AdsManager::AdsManager() {
    for (const ADS_TYPE type : {kTypeCrosspromoAds, kTypeInterstitialAds, kTypeBannerAds, kTypeRectAds}) {
        connect(*adsOfKind(type));
    }
}

void AdsManager::connect(AdsKind& ads) {
    const ADS_TYPE type = ads.type();
    ads.onLoaded = [this, type] {
        // Tested at each event, since an overlay clears the delegate when it is destroyed.
        if (delegate) delegate->onAdsLoaded(type);
    };
    ads.onLoadFailed = [this, type](const std::string& message) {
        if (delegate) delegate->onAdsLoadFailed(message, type);
    };
    ads.onClicked = [this, type] {
        if (delegate) delegate->onAdsClicked(type);
    };
    ads.onExpanded = [this, type] {
        // Counted first, so that the delegate already finds the new number.
        if (isFullScreen(type)) ++fullScreenCount;
        if (delegate) delegate->onAdsExpanded(type);
    };
    ads.onCollapsed = [this, type] {
        if (isFullScreen(type)) --fullScreenCount;
        if (delegate) delegate->onAdsCollapsed(type);
    };
}

void AdsManager::preloadAllAds() {
    BannerAds::getInstance()->preload();
    BannerAds::getInstance()->setAutoShow(false);
    InterstitialAds::getInstance()->preload();
    CrosspromoAds::getInstance()->preload();
}

bool AdsManager::showAds(ADS_TYPE type) {
    const AdsKind* ads = adsOfKind(type);
    if (!ads) return false;
    const bool shown = ads->show();
    if (isFullScreen(type)) return shown;
    (type == kTypeBannerAds ? bannerShown : rectShown) = true;
    return true;
}

void AdsManager::setVisiable(ADS_TYPE type, bool visible) {
    if (type == kTypeBannerAds || type == kTypeRectAds) adsOfKind(type)->setVisible(visible);
}

bool AdsManager::isFullScreenShowing() const {
    // Asks the Java side instead of reading fullScreenCount, which changes only when the open and
    // close events arrive.
    return AdsManagerJni::getInstance()->isFullScreenShowing();
}

void AdsManager::destroy() {
    AdsManagerJni::getInstance()->destroy();
}

} // namespace vortland
