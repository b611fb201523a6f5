/*
 * Handles the home screen's buttons and the question asked before leaving the app. Play takes two
 * steps: playClick() leaves a callback with the ad overlay and shows it, and the callback then
 * opens the next screen by its class name.
 */
#include "Classes/common/screens/BaseHomeLayer.h"

#include "Classes/common/SoundPlayer.h"
#include "Classes/common/ads/AdLoadingLayerBase.h"
#include "Classes/common/screens/MyDialog.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transitions.h"

namespace vortland {
namespace {

void openScreen(const std::string& className, const std::string& sound) {
    auto* layer = dynamic_cast<Layer*>(DynObject::createDynObject(className));
    // An unregistered name or a class that is no Layer ends here, before any sound or change of
    // scene.
    if (!layer) return;
    SoundPlayer::getInstance()->playEffect(sound);
    director().replaceScene(FadeTransition::create(0.8f, Scene::holding(layer), kWhite));
    AdsManager::getInstance()->showAds(kTypeBannerAds);
}

void exitApp() {
    // Nothing can be pressed in the half second before the app quits.
    input().setEnabled(false);
    AdsManager::getInstance()->destroy();
    director().backstage().after(0.5f, [] { director().quit(); });
}

} // namespace

void BaseHomeLayer::touchEnd(Widget* widget) {
    const std::string& name = widget->name();
    if (name == "btn_more") systemFunction.showMoreGame();
    if (name == "btn_play") playClick();
    if (name == "btn_privacy") systemFunction.openUrl(privacyUrl);
}

void BaseHomeLayer::playClick() {
    // Copies the name and sound rather than capturing `this`, so the callback does not depend on
    // this screen. It is stored before the overlay is shown.
    AdLoadingLayerBase::loadingDoneCallback = [name = nextLayerName, sound = startSound] { openScreen(name, sound); };
    showAdsCallBack();
}

bool BaseHomeLayer::onBack() {
    MyDialog::ask("Are you sure you want to exit this game?", exitApp);
    return true;
}

} // namespace vortland
