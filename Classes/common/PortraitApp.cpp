/*
 * Prepares the framework at launch, hands over to the app's own first scene, and pauses frames and
 * music while the app is in the background.
 */
#include "Classes/common/PortraitApp.h"

#include "Classes/common/ads/ZK_adLoadingLayer.h"
#include "Classes/common/screens/AblumLayer.h"
#include "engine/assets/Files.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"

namespace vortland {

void PortraitApp::launched() {
    seedRandom(calendarTime() / 1000);
    files().setSearchPaths({"layoutdata/", "td/"});
    AdsManager::getInstance()->preloadAllAds();
    QZSystemFunction().cacheMoreGame();
    AblumLayer::mailTitle = "TVQ_MRW_Wispling";
    director().view().setDesignSize({640, 960});
    showFirstScene_();
}

void PortraitApp::enteredBackground() {
    director().stopFrames();
    audio().pauseMusic();
}

void PortraitApp::enteringForeground() {
    director().startFrames();
    // Has no effect without a running scene or while a full-screen ad is open.
    AdLoadingLayerBase::showLoading<ZK_adLoadingLayer>(false, nullptr, 9999);
    audio().resumeMusic();
}

} // namespace vortland
