#include "Classes/Program.h"

#include "Classes/battle/AppDelegate.h"
#include "Classes/common/PortraitApp.h"
#include "Classes/common/screens/MainScene.h"

namespace vortland {

Application& startApplication(App app) {
    static AppDelegate game;
    static PortraitApp scenes(MainScene::goToMainScene);
    if (app == App::scenes) return scenes;
    return game;
}

} // namespace vortland
