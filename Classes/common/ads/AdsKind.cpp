/*
 * Sends each request for a kind of ad to the Java side with the kind's number, and finds the
 * kind's single object from such a number.
 */
#include "Classes/common/ads/AdsKind.h"

#include "Classes/common/ads/AdsManagerJni.h"

namespace vortland {

bool AdsKind::show() const {
    return AdsManagerJni::getInstance()->showAds(type_);
}

void AdsKind::preload() const {
    AdsManagerJni::getInstance()->preLoadAds(type_);
}

bool AdsKind::isPreloaded() const {
    return AdsManagerJni::getInstance()->isPreloaded(type_);
}

void AdsKind::setVisible(bool visible) const {
    AdsManagerJni::getInstance()->setVisible(type_, visible);
}

void AdsKind::setAutoShow(bool autoShow) const {
    AdsManagerJni::getInstance()->setAutoShow(type_, autoShow);
}

// Compares whole values, not bits: 8 gives the banner ads, but 12, which is 4 and 8 together,
// gives null.
AdsKind* adsOfKind(int number) {
    switch (number) {
    case kTypeCrosspromoAds: return CrosspromoAds::getInstance();
    case kTypeInterstitialAds: return InterstitialAds::getInstance();
    case kTypeBannerAds: return BannerAds::getInstance();
    case kTypeRectAds: return RectAds::getInstance();
    default: return nullptr;
    }
}

} // namespace vortland
