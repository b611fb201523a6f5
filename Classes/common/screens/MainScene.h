#pragma once

#include "engine/scene/Scene.h"

namespace vortland {

/// The developer's list of screens, each of which it opens on its own.
class MainScene final : public Layer {
public:
    using Creator = std::function<Layer*()>;

    /// The first registration of a name wins.
    static void registScene(std::string name, Creator creator);
    /// Shows the list in place of all scenes. From then on, every other scene gets a button that leads back to it.
    static void goToMainScene();

private:
    void init() override;
};

/// Lists a screen while the library is loaded: `const RegistHelp kListed("EatLayer", EatLayer::create);`
struct RegistHelp {
    RegistHelp(std::string name, MainScene::Creator creator) {
        MainScene::registScene(std::move(name), std::move(creator));
    }
};

} // namespace vortland
