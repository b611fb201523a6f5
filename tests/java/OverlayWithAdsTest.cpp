/*
 * Follows the overlay that covers the game while an ad loads, from showLoading() to the one
 * continuation that lets the game go on. The tests move the clock, send ad events as Java would,
 * and compare the calls that went out. takeCalls() empties its list, so each check covers just the
 * time since the one before. The fixture counts the continuations.
 */
#include "Classes/common/ads/ZK_adLoadingLayer.h"
#include "tests/support/JavaStage.h"

#include <gmock/gmock.h>

namespace vortland {
namespace {

struct OverlayWithAds : testing::Test {
    OverlayWithAds() { stage.show(Scene::create()); }

    void showOverlay(bool crossPromotion = false) {
        AdLoadingLayerBase::loadingDoneCallback = [this] { ++continued; };
        AdLoadingLayerBase::showLoading<ZK_adLoadingLayer>(crossPromotion, nullptr, 9999);
        stage.step();
    }

    JavaStage stage;
    int continued = 0;
};

TEST_F(OverlayWithAds, AnAdThatLoadsLateIsShownAndHoldsTheOverlayUntilItCloses) {
    showOverlay();
    // The ad is first asked for between 1.4 and 1.6 seconds after the overlay opens.
    stage.advance(1.4);
    EXPECT_EQ(stage.takeCalls(), "");
    stage.advance(0.2);
    EXPECT_EQ(stage.takeCalls(), "showAds[4]");

    // A loaded ad of another kind changes nothing; the awaited kind makes the overlay ask a second
    // time.
    stage.sendAdEvent("onLoadedSuccess", kTypeCrosspromoAds);
    EXPECT_EQ(stage.takeCalls(), "");
    stage.sendAdEvent("onLoadedSuccess", kTypeInterstitialAds);
    EXPECT_EQ(stage.takeCalls(), "showAds[4]");

    for (const char* event : {"onAdsOpened", "onAdsClicked", "onOtherEvent"}) stage.sendAdEvent(event, 4);
    // Neither the close of another kind nor ten more seconds may end the wait while the
    // interstitial is open.
    stage.sendAdEvent("onAdsClosed", kTypeBannerAds);
    stage.advance(10);
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(AdsManager::getInstance()->fullScreenCount, 1);

    // A network that reports the close twice still gets one continuation.
    stage.sendAdEvent("onAdsClosed", kTypeInterstitialAds);
    EXPECT_EQ(AdsManager::getInstance()->fullScreenCount, 0);
    stage.sendAdEvent("onAdsClosed", kTypeInterstitialAds);
    stage.step(3);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(AdLoadingLayerBase::isShowing());
}

TEST_F(OverlayWithAds, OnlyAFailureOfTheAwaitedKindEndsTheWait) {
    showOverlay();
    // 2, 8 and 16 are the numbers of other kinds, and 99 is none of the kinds used here.
    for (const int kind : {2, 8, 16, 99}) stage.sendAdEvent("onLoadedFail", kind);
    stage.advance(0.5);
    EXPECT_EQ(continued, 0);
    stage.sendAdEvent("onLoadedFail", kTypeInterstitialAds);
    stage.step(2);
    EXPECT_EQ(continued, 1);
}

TEST_F(OverlayWithAds, ACrossPromotionThatTimesOutFallsBackToAnInterstitialOnce) {
    stage.script("ready4", "yes");
    showOverlay(true);
    stage.advance(2.9);
    EXPECT_EQ(stage.takeCalls(), "showAds[2]");
    // Each look empties the list, so this catches the frame whose only call is showAds[4]. It must
    // come between 2.9 and 3.1 seconds.
    ASSERT_TRUE(stage.advanceUntil([&] { return stage.takeCalls() == "showAds[4]"; }, 0.2));
    stage.sendAdEvent("onAdsOpened", kTypeInterstitialAds);
    stage.advance(5);
    EXPECT_EQ(stage.takeCalls(), "");
    EXPECT_EQ(continued, 0);
    stage.sendAdEvent("onAdsClosed", kTypeInterstitialAds);
    stage.step();
    EXPECT_EQ(continued, 1);
}

TEST_F(OverlayWithAds, WhileAnAdIsShowingTheContinuationWaitsForALaterOverlay) {
    stage.script("fullScreen", "yes");
    showOverlay();
    stage.advance(4);
    EXPECT_FALSE(AdLoadingLayerBase::isShowing());
    EXPECT_EQ(continued, 0);

    stage.script("fullScreen", "no");
    // The callback is not set again, so the continuation counted here is the one that the first
    // overlay left waiting.
    AdLoadingLayerBase::showLoading<ZK_adLoadingLayer>(false, nullptr, 9999);
    stage.advance(4);
    EXPECT_EQ(continued, 1);
}

TEST_F(OverlayWithAds, EventsForAnOverlayThatHasGoneAreDropped) {
    showOverlay();
    stage.advance(2);
    stage.takeCalls();
    // The new scene takes the overlay away with the old one, before the events arrive.
    stage.show(Scene::create());
    for (const char* event : {"onLoadedSuccess", "onAdsOpened", "onAdsClosed"}) stage.sendAdEvent(event, 4);
    stage.advance(4);
    EXPECT_EQ(stage.takeCalls(), "");
    EXPECT_EQ(continued, 0);
}

TEST_F(OverlayWithAds, TheFacadePassesEachKindOnByItsOwnRule) {
    AdsManager& ads = *AdsManager::getInstance();
    ads.preloadAllAds();
    EXPECT_EQ(stage.takeCalls(), "preLoadAds[8] setAutoShow[8,false] preLoadAds[4] preLoadAds[2]");

    EXPECT_TRUE(ads.showAds(kTypeBannerAds));
    EXPECT_TRUE(ads.bannerShown && !ads.rectShown);
    // The request does go out as showAds[4], but no ad is ready, so the answer is false. Kind 3
    // and the setVisiable() call for the interstitial leave no trace in the list below.
    EXPECT_FALSE(ads.showAds(kTypeInterstitialAds));
    EXPECT_FALSE(ads.showAds(ADS_TYPE{3}));
    ads.setVisiable(kTypeRectAds, true);
    ads.setVisiable(kTypeInterstitialAds, true);
    ads.destroy();
    EXPECT_EQ(stage.takeCalls(), "showAds[8] showAds[4] setVisible[16,true] destroy[]");
}

} // namespace
} // namespace vortland
