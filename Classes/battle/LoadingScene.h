#pragma once

#include "engine/scene/Scene.h"

namespace vortland {

/// The first scene: it shows a picture, loads what the game keeps for good, and gives way to the title.
class LoadingScene final : public Layer {
public:
    static Scene* createScene() { return Scene::holding(create()); }
    static LoadingScene* create() { return make<LoadingScene>(); }

    static void loadSouce();

private:
    void init() override;
    static void logic();
};

} // namespace vortland
