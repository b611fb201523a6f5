/*
 * Picks one of three application objects and returns it. Each is a function-local static, so the
 * first call builds all three, whichever app is asked for, and later calls reuse them.
 */
#include "Classes/Program.h"

#include "Classes/battle/AppDelegate.h"
#include "Classes/common/PortraitApp.h"
#include "Classes/common/screens/MainScene.h"
#include "Classes/icecream/SceneChain.h"
#include "Classes/icecream/opening/LoadingLayer.h"

namespace vortland {

Application& startApplication(App app) {
    static AppDelegate game;
    static PortraitApp icecream([] { goToScene(LoadingLayer::create(), SceneChange::atOnce); });
    static PortraitApp scenes(MainScene::goToMainScene);
    if (app == App::icecream) return icecream;
    if (app == App::scenes) return scenes;
    return game;
}

} // namespace vortland
