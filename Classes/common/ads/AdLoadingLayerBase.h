#pragma once

#include "Classes/common/ads/AdsManager.h"
#include "engine/motion/RunsInPause.h"
#include "engine/scene/Scene.h"

namespace vortland {

/// Covers the screen and blocks all input while a full-screen ad is asked for, shown and closed, or until the wait is
/// over. Then it runs the continuation and removes itself. There is one at a time. It runs in a pause too,
/// or it would block the very buttons that end the pause.
class AdLoadingLayerBase : public Layer, public AdsManagerDelegate, public RunsInPause {
public:
    /// Announced when the overlay comes and goes.
    static constexpr const char* ADS_SHOW = "ADS_SHOW";
    static constexpr const char* ADS_CLOSE = "ADS_CLOSE";

    /// The continuation: set it before showLoading. It runs at most once, and is dropped when the overlay leaves.
    static inline std::function<void()> loadingDoneCallback;

    /// Shows an overlay of class T in the next frame, on `parent` or else on the running scene; one that is there
    /// already starts its wait again. While a full-screen ad is showing, nothing happens.
    template <class T>
    static void showLoading(bool crossPromotion, Node* parent, int z) {
        request([]() -> AdLoadingLayerBase* { return T::create(); }, crossPromotion, parent, z);
    }

    static bool isShowing() { return s_currentInstance && s_currentInstance->isOnStage(); }

    ~AdLoadingLayerBase() override;

    float getLoadingMaxTime() const { return loadingMaxTime_; }
    void setLoadingMaxTime(float seconds) { loadingMaxTime_ = seconds; }
    float getLoadingMinTime() const { return loadingMinTime_; }
    void setLoadingMinTime(float seconds) { loadingMinTime_ = seconds; }

protected:
    void init() override;

private:
    static void request(AdLoadingLayerBase* (*create)(), bool crossPromotion, Node* parent, int z);

    void entered() override;
    void exited() override;

    void beginWait(ADS_TYPE type);
    void askForAd();
    void startChecking();
    void _timeCheckSchedule();
    void _adLoadInTime() { endWait(); }
    void _adLoadTimeOut() { endWait(); }
    void endWait();
    void _taskDone();
    void finish();

    void onAdsLoaded(ADS_TYPE type) override;
    void onAdsLoadFailed(const std::string& message, ADS_TYPE type) override;
    void onAdsExpanded(ADS_TYPE type) override;
    void onAdsCollapsed(ADS_TYPE type) override;

    static inline Weak<AdLoadingLayerBase> s_currentInstance;
    /// The set-up that waits for the next frame.
    static inline Timer s_adShowAction;

    float loadingMaxTime_ = 5;
    float loadingMinTime_ = 2;
    double startTime_ = 0;
    ADS_TYPE adType_ = kTypeInterstitialAds;
    /// The ad is on screen.
    bool adShown_ = false;
    /// It was not ready when it was asked for, and is to be shown as soon as it has loaded.
    bool waitToShow_ = false;
    /// The wait is over but for the ad on screen.
    bool doneWhenClosed_ = false;
    /// It has failed to load, or has opened.
    bool adLoadDone_ = false;
    bool adExpanded_ = false;
    Timer asking_;
    Timer checking_;
    Timer finishing_;
};

} // namespace vortland
