#include "Classes/Program.h"

#include "engine/assets/Files.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"

namespace vortland {
namespace {

/// Stands in until the title screen exists.
class Greeting final : public Application {
    SurfaceRequest surface() const override { return {}; }

    void launched() override {
        files().setSearchPaths({"layoutdata/", "td/"});
        director().view().setDesignHeight(640);
        Scene* scene = Scene::holding(ColourLayer::create({227, 178, 102}));
        Label* name = scene->addAt(Label::create("Vortland", {.size = 80, .outline = 3}), screenSize().centre());
        name->listenToTouches({.ended = [name](const Touch& touch) { name->run(jumpTo(0.5f, touch.location, 60)); }});
        director().replaceScene(scene);
    }

    void enteredBackground() override { director().stopFrames(); }
    void enteringForeground() override { director().startFrames(); }
};

} // namespace

Application& startApplication(App) {
    static Greeting application;
    return application;
}

} // namespace vortland
