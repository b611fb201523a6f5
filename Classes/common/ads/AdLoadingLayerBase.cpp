/*
 * Runs the wait for a full-screen ad as a small state machine. A request puts the overlay on stage
 * or reuses the one there, and beginWait resets the flags and starts the clock. After 1.5 seconds
 * the ad is asked for; its events then set flags, which a check in each frame weighs against the
 * time limits. The wait ends through _taskDone and finish, which runs the continuation.
 */
#include "Classes/common/ads/AdLoadingLayerBase.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace vortland {
namespace {

constexpr float kSecondsBeforeAsking = 1.5f;

} // namespace

void AdLoadingLayerBase::request(AdLoadingLayerBase* (*create)(), bool crossPromotion, Node* parent, int z) {
    Scene* scene = director().scene();
    if (!scene || AdsManager::getInstance()->isFullScreenShowing()) return;
    // The parent may go before the timer fires, so it is held weakly and tested again.
    s_adShowAction = director().backstage().after(0, [=, host = Weak<Node>(parent ? parent : scene)] {
        AdLoadingLayerBase* overlay = s_currentInstance;
        if (!overlay && host && host->isOnStage()) overlay = host->add(create(), z);
        if (overlay) overlay->beginWait(crossPromotion ? kTypeCrosspromoAds : kTypeInterstitialAds);
    });
}

AdLoadingLayerBase::~AdLoadingLayerBase() {
    AdsManagerDelegate*& delegate = AdsManager::getInstance()->delegate;
    if (delegate == this) delegate = nullptr;
}

void AdLoadingLayerBase::init() {
    s_currentInstance = this;
    listenToTouches({.swallows = true});
}

void AdLoadingLayerBase::entered() {
    s_currentInstance = this;
    input().announce(ADS_SHOW);
    startChecking();
}

void AdLoadingLayerBase::exited() {
    checking_.cancel();
    loadingDoneCallback = nullptr;
    s_adShowAction.cancel();
    if (s_currentInstance == this) s_currentInstance = nullptr;
    input().announce(ADS_CLOSE);
}

void AdLoadingLayerBase::beginWait(ADS_TYPE type) {
    waitToShow_ = adShown_ = doneWhenClosed_ = adLoadDone_ = false;
    startTime_ = director().now();
    adType_ = type;
    AdsManager::getInstance()->delegate = this;
    // A finish left over from the last wait would remove the overlay in the middle of this one.
    finishing_.cancel();
    asking_ = after(kSecondsBeforeAsking, [this] { askForAd(); });
}

void AdLoadingLayerBase::askForAd() {
    adExpanded_ = false;
    // The end of an earlier wait cancelled the checks, so a reused overlay has to start them
    // again.
    startChecking();
    if (!AdsManager::getInstance()->showAds(adType_)) waitToShow_ = true;
}

void AdLoadingLayerBase::startChecking() {
    checking_ = eachFrame([this](float) { _timeCheckSchedule(); });
}

void AdLoadingLayerBase::_timeCheckSchedule() {
    // Only whole seconds count.
    const auto hasPassed = [this](float seconds) { return hasCome(startTime_ + std::ceil(seconds), director().now()); };
    if (adLoadDone_ && hasPassed(loadingMinTime_)) return _adLoadInTime();
    if (!hasPassed(loadingMaxTime_)) return;

    // Happens once in a wait at most, since the type is an interstitial afterwards.
    const bool fallbackToInterstitial =
        adType_ == kTypeCrosspromoAds && !adExpanded_ && InterstitialAds::getInstance()->isPreloaded();
    if (!fallbackToInterstitial) return _adLoadTimeOut();
    waitToShow_ = false;
    adType_ = kTypeInterstitialAds;
    AdsManager::getInstance()->showAds(adType_);
}

void AdLoadingLayerBase::endWait() {
    if (adShown_) {
        doneWhenClosed_ = true;
    } else {
        _taskDone();
    }
}

void AdLoadingLayerBase::_taskDone() {
    checking_.cancel();
    asking_.cancel();
    if (isOnStage() && !finishing_.isActive()) finishing_ = after(0, [this] { finish(); });
}

void AdLoadingLayerBase::finish() {
    // Emptied before the call, so that the continuation can set a new one for another wait.
    if (const auto continuation = std::exchange(loadingDoneCallback, nullptr)) continuation();
    // A continuation that has asked for another wait keeps the overlay for it.
    if (!s_adShowAction.isActive()) remove();
}

void AdLoadingLayerBase::onAdsLoaded(ADS_TYPE type) {
    if (type == adType_ && waitToShow_ && isOnStage()) AdsManager::getInstance()->showAds(adType_);
}

void AdLoadingLayerBase::onAdsLoadFailed(const std::string&, ADS_TYPE type) {
    if (type == adType_) adLoadDone_ = true;
}

void AdLoadingLayerBase::onAdsExpanded(ADS_TYPE type) {
    if (type == adType_) adExpanded_ = adLoadDone_ = adShown_ = true;
}

void AdLoadingLayerBase::onAdsCollapsed(ADS_TYPE type) {
    if (type == adType_) {
        if (doneWhenClosed_) return _taskDone();
        // Closed before the wait was over: the check in each frame ends it once the minimum time
        // has come.
        adShown_ = false;
    }
    _timeCheckSchedule();
}

} // namespace vortland
