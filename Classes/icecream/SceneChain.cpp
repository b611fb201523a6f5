#include "Classes/icecream/SceneChain.h"

#include "Classes/common/ads/ZK_adLoadingLayer.h"
#include "Classes/common/screens/MyDialog.h"
#include "Classes/icecream/opening/HomeLayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transitions.h"

namespace vortland {
namespace {

constexpr Colour stepFadeColor{47, 150, 180};
constexpr float kFadeSeconds = 0.8f;
constexpr float kPageTurnSeconds = 1.2f;
constexpr int kAdOverlayZ = 9999;

void askToRestart() {
    MyDialog::ask("Do you want to start over with a new game?",
                  [] { showAdThen(kTypeInterstitialAds, [] { goToHomeScene(SceneChange::pageTurn); }); });
}

} // namespace

void goToScene(Layer* layer, SceneChange change) {
    Scene* scene = Scene::holding(layer);
    if (change == SceneChange::fade) scene = FadeTransition::create(kFadeSeconds, scene, stepFadeColor);
    if (change == SceneChange::pageTurn) scene = PageTurnTransition::create(kPageTurnSeconds, scene);
    director().replaceScene(scene);
}

void goToScene(std::string_view className, SceneChange change) {
    if (auto* layer = dynamic_cast<Layer*>(DynObject::createDynObject(className))) return goToScene(layer, change);
    logProblem("{}: no such scene", className);
}

void goToHomeScene(SceneChange change) {
    director().popToRootScene();
    goToScene(HomeLayer::create(), change);
}

void showAdThen(ADS_TYPE kind, std::function<void()> next) {
    if (next) AdLoadingLayerBase::loadingDoneCallback = std::move(next);
    AdLoadingLayerBase::showLoading<ZK_adLoadingLayer>(kind == kTypeCrosspromoAds, nullptr, kAdOverlayZ);
}

void installAppWideHandlers() {
    BaseStepLayer::insertBtnClick("btn_more", [](Widget*) { QZSystemFunction().showMoreGame(); });
    BaseStepLayer::insertBtnClick("btn_home", [](Widget*) { askToRestart(); });
    BaseStepLayer::keyBack = [] {
        askToRestart();
        return true;
    };
}

} // namespace vortland
