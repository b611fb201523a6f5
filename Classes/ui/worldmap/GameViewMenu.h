#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"

namespace vortland {

/// What stays put over the world map: the ways to the shop, the upgrades and the encyclopedia, and the slot's purse.
class GameViewMenu final : public Layer {
public:
    static GameViewMenu* create() { return make<GameViewMenu>(); }

private:
    void init() override;
    /// Also when a screen that was pushed over the map has gone.
    void arrived() override;

    void addButtons();
    void addStarsBox();

    Menu* buttons_ = nullptr;
    Sprite* starsBox_ = nullptr;
    Label* starLabel_ = nullptr;
    Label* gemLabel_ = nullptr;
    bool firstEntry_ = true;
};

} // namespace vortland
