#pragma once

#include "Classes/ui/endscreens/BattleOverlay.h"

namespace vortland {

/// The battle's options: the sound switches, restart and quit. Its parent is the HUD, which slides it in and out.
class GameOption final : public BattleOverlay {
public:
    static GameOption* create() { return make<GameOption>(); }

private:
    void init() override;
    void initButton();
    void addSwitch(float x, std::string_view frame, bool on, std::function<void(bool)> switched);
    void onOptionCloseTouch();

    Node* frameNode_ = nullptr;
};

} // namespace vortland
