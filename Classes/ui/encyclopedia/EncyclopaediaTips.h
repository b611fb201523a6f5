#pragma once

#include "engine/scene/Scene.h"

namespace vortland {

/// A scroll with one tip to a page.
class EncyclopaediaTips final : public Layer {
public:
    static Scene* createScene() { return Scene::holding(create()); }
    static EncyclopaediaTips* create() { return make<EncyclopaediaTips>(); }

private:
    void init() override;
    void addScroll();
    void addPages();
};

} // namespace vortland
