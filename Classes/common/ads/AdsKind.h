#pragma once

#include "Classes/common/SingleInstance.h"

#include <string>

namespace vortland {

/// The Java side uses the same numbers.
enum ADS_TYPE : int { kTypeCrosspromoAds = 2, kTypeInterstitialAds = 4, kTypeBannerAds = 8, kTypeRectAds = 16 };

/// One kind of ad: its requests to the Java side, and the functions that hear that side's events.
class AdsKind {
public:
    explicit AdsKind(ADS_TYPE type) : type_(type) {}

    ADS_TYPE type() const { return type_; }

    /// Whether it is shown at once.
    bool show() const;
    void preload() const;
    bool isPreloaded() const;
    void setVisible(bool visible) const;
    void setAutoShow(bool autoShow) const;

    std::function<void()> onLoaded = [] {};
    std::function<void(const std::string&)> onLoadFailed = [](const std::string&) {};
    std::function<void()> onClicked = [] {};
    std::function<void()> onExpanded = [] {};
    std::function<void()> onCollapsed = [] {};

private:
    ADS_TYPE type_;
};

template <ADS_TYPE kType>
struct AdsOf final : AdsKind, SingleInstance<AdsOf<kType>> {
    AdsOf() : AdsKind(kType) {}
};

using CrosspromoAds = AdsOf<kTypeCrosspromoAds>;
using InterstitialAds = AdsOf<kTypeInterstitialAds>;
using BannerAds = AdsOf<kTypeBannerAds>;
using RectAds = AdsOf<kTypeRectAds>;

/// Null for a number that is no kind.
AdsKind* adsOfKind(int number);

} // namespace vortland
