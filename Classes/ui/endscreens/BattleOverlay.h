// What is laid over a battle when it stops: the options, the defeat and the victory. The first two share the board
// on chains that is built here.
#pragma once

#include "engine/scene/Scene.h"

namespace vortland {

/// A screen that can start its battle again.
class BattleOverlay : public Layer {
public:
    int level = 0;
    int difficult = 0;

protected:
    /// Dims the battle and keeps every touch from it.
    void addDimmer(int z);
    /// The board, a little above the middle of the screen, with its restart and quit buttons.
    Node* initOption();
    /// The picture shrinks a little under the finger.
    static void makeBoardButton(Node& picture, std::function<void()> action);
};

} // namespace vortland
