#include "Classes/ui/Navigation.h"

#include "Classes/battle/GameScene2.h"
#include "Classes/common/ads/ZK_adLoadingLayer.h"
#include "Classes/ui/TransitionGame.h"
#include "Classes/ui/title/WelcomeScene.h"
#include "Classes/ui/worldmap/GameView.h"
#include "engine/scene/Director.h"

namespace vortland {
namespace {

constexpr float kTitleDoorsDuration = 2;
constexpr float kBattleDoorsDuration = 1;
constexpr int kAdOverlayZ = 9999;

void passThroughDoors(float duration, Scene* scene) {
    // The options and the defeat screen hold the game paused, and the doors would never move.
    director().resume();
    director().replaceScene(TransitionGame::create(duration, scene));
}

} // namespace

void goFromTitleToMap() {
    passThroughDoors(kTitleDoorsDuration, GameView::createScene());
}

void goFromMapToTitle() {
    passThroughDoors(kTitleDoorsDuration, WelcomeScene::createScene());
}

void goFromBattleToMap() {
    // The map that the battle was started from still lies under it. The new one takes its place, or they would pile up.
    director().popToRootScene();
    passThroughDoors(kBattleDoorsDuration, GameView::createScene());
}

void goToBattle(int level, int mode) {
    Scene* battle = GameScene2::playGame(level, mode);
    if (!battle) return goFromBattleToMap();
    passThroughDoors(kBattleDoorsDuration, battle);
}

void afterAdBreak(std::function<void()> next) {
    AdLoadingLayerBase::loadingDoneCallback = std::move(next);
    AdLoadingLayerBase::showLoading<ZK_adLoadingLayer>(false, nullptr, kAdOverlayZ);
}

} // namespace vortland
