#pragma once

#include "engine/scene/Scene.h"

namespace vortland {

/// The credits. No other screen leads here.
class Information final : public Layer {
public:
    static Scene* createScene() { return Scene::holding(create()); }
    static Information* create() { return make<Information>(); }

private:
    void init() override;
    void initMap();
    void addCredits();
    static void callBackMenu();
};

} // namespace vortland
