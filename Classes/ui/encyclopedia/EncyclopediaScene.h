// The encyclopedia: a table with three books, on the towers, on the enemies, and of tips. None heeds the back key.
#pragma once

#include "engine/scene/Scene.h"

namespace vortland {

class EncyclopediaScene final : public Layer {
public:
    static Scene* createScene() { return Scene::holding(create()); }
    static EncyclopediaScene* create() { return make<EncyclopediaScene>(); }

private:
    void init() override;
};

} // namespace vortland
