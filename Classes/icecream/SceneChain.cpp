/*
 * Replaces the running scene, and keeps one shared wish to go home that takes precedence over any
 * other destination. goHome() records the wish and shows the ad overlay; the overlay's
 * continuation or an earlier goToScene() then fulfils it.
 */
#include "Classes/icecream/SceneChain.h"

#include "Classes/common/ads/ZK_adLoadingLayer.h"
#include "Classes/common/screens/MyDialog.h"
#include "Classes/icecream/opening/HomeLayer.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transitions.h"

namespace vortland {
namespace {

constexpr Colour stepFadeColor{47, 150, 180};
constexpr float kFadeSeconds = 0.8f;
constexpr float kPageTurnSeconds = 1.2f;
constexpr int kAdOverlayZ = 9999;

/// Set from the child's wish to go home until that happens.
struct WayHome {
    std::optional<SceneChange> change;
};

void replaceScene(Layer* layer, SceneChange change) {
    Scene* scene = Scene::holding(layer);
    // A transition wraps the new scene and is itself what the director gets; atOnce passes the
    // scene unwrapped.
    if (change == SceneChange::fade) scene = FadeTransition::create(kFadeSeconds, scene, stepFadeColor);
    if (change == SceneChange::pageTurn) scene = PageTurnTransition::create(kPageTurnSeconds, scene);
    director().replaceScene(scene);
}

bool goHomeIfWished() {
    // Taking the wish also clears it, so whichever caller comes second finds none and doesn't
    // build another home screen.
    const std::optional<SceneChange> change = std::exchange(singleton<WayHome>().change, std::nullopt);
    if (!change) return false;
    // Replacing affects the running scene, so scenes stacked above the root are popped first.
    director().popToRootScene();
    replaceScene(HomeLayer::create(), *change);
    input().setEnabled(true);
    return true;
}

void askToRestart() {
    MyDialog::ask("Do you want to start over with a new game?", [] { goHome(SceneChange::pageTurn); });
}

} // namespace

void goToScene(Layer* layer, SceneChange change) {
    if (!goHomeIfWished()) replaceScene(layer, change);
}

void goToScene(std::string_view className, SceneChange change) {
    if (goHomeIfWished()) return;
    // The cast gives null when there is no object or it is no Layer; the running scene then stays.
    if (auto* layer = dynamic_cast<Layer*>(DynObject::createDynObject(className))) return replaceScene(layer, change);
    logProblem("{}: no such scene", className);
}

Action goingTo(std::string className, SceneChange change) {
    // The closure owns the name, because the action runs after this function has returned.
    return call([className = std::move(className), change] { goToScene(className, change); });
}

void goHome(SceneChange change) {
    singleton<WayHome>().change = change;
    showAdThen(kTypeInterstitialAds, goHomeIfWished);
}

void showAdThen(ADS_TYPE kind, std::function<void()> next) {
    // The continuation is a single static slot, so a new one replaces any that is still stored.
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
