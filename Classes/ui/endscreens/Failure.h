#pragma once

#include "Classes/ui/endscreens/BattleOverlay.h"

namespace vortland {

/// The defeat: the board drops in, and then the game is paused until the player restarts or quits.
class Failure final : public BattleOverlay {
public:
    static Failure* create() { return make<Failure>(); }

private:
    void init() override;
    void initMap();
    void pauseGame();

    Node* frameNode_ = nullptr;
};

} // namespace vortland
