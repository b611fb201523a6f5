// The title screen, with its three save slots, and the credits.
#pragma once

#include "engine/scene/Menu.h"

namespace vortland {

/// The logo with the start board hanging from it. The board gives way to the panel of save slots.
class WelcomeScene final : public Layer {
public:
    static Scene* createScene() { return Scene::holding(create()); }
    static WelcomeScene* create() { return make<WelcomeScene>(); }

private:
    void init() override;
    void arrived() override;

    void initBackGround();
    void initLogo();
    void initMenu_save();
    void initButton_start();
    void initSoundButton();
    void initLogoAnimation();
    void initButton_startAnimation();

    void openSaveMenu();
    void savemenuCloseCallback();
    void setSaveMenuVisible();
    void setSaveMenuInVisible();
    void goBack();

    Sprite* logo_ = nullptr;
    Sprite* startBoard_ = nullptr;
    /// Holds the panel and its close button at their places on the screen, and slides with them.
    Node* saveMenu_ = nullptr;
};

} // namespace vortland
