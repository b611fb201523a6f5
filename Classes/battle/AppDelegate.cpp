/*
 * Prepares the shared services at launch and then hands the stage to the loading scene. When the
 * program goes to the background it stops the frames and the music, and on return it starts them
 * again behind an ad loading layer.
 */
#include "Classes/battle/AppDelegate.h"

#include "Classes/battle/LoadingScene.h"
#include "Classes/battle/SoundManager.h"
#include "Classes/common/ads/AdsManager.h"
#include "Classes/common/ads/ZK_adLoadingLayer.h"
#include "Classes/common/screens/AblumLayer.h"
#include "Classes/common/systemfunction/QZSystemFunction.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Files.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"
#include "engine/store/Store.h"

namespace vortland {

SurfaceRequest AppDelegate::surface() const {
    return {.viewName = "TVQ_MRW_Pelagifrost", .colourChannel = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

void AppDelegate::launched() {
    seedRandom(calendarTime() / 1000);
    // The search paths are set before the first sheet is loaded, because sheets are asked for by
    // bare file name.
    files().setSearchPaths({"layoutdata/", "td/"});
    AdsManager::getInstance()->preloadAllAds();
    QZSystemFunction().cacheMoreGame();
    assets().loadSheet("mainmenu_spritesheet_32_2-hd.plist");
    AblumLayer::mailTitle = "TVQ_MRW_Wispling";
    canvas().setClearColour(kTransparent);
    AdsManager::getInstance()->preloadAllAds();
    director().view().setDesignHeight(640);
    director().replaceScene(LoadingScene::createScene());
}

void AppDelegate::enteredBackground() {
    director().stopFrames();
    audio().pauseMusic();
}

void AppDelegate::enteringForeground() {
    director().startFrames();
    AdLoadingLayerBase::showLoading<ZK_adLoadingLayer>(false, nullptr, 9999);
    // The switch counts as 1 when nothing is stored, so music comes back by default and stays
    // silent only for a player who turned it off.
    if (store().getInt(kMusicSwitchKey, 1) == 1) audio().resumeMusic();
}

} // namespace vortland
