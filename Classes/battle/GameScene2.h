#pragma once

#include "engine/scene/Scene.h"

namespace vortland {

/// A battle: a level's map with the HUD over it.
class GameScene2 final : public Scene {
public:
    /// Null, with the reason logged, when there is no such level or its files cannot be played.
    static GameScene2* playGame(int level, int mode);

private:
    bool initGame(int level, int mode);
};

} // namespace vortland
