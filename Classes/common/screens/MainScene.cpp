/*
 * Lists the registered screens as buttons and opens the chosen one. Screens enter a shared map
 * through registScene(), and init() makes a button for each entry, in order of name.
 * goToMainScene() shows the list and starts a timer that adds a way back to other scenes.
 */
#include "Classes/common/screens/MainScene.h"

#include "Classes/common/screens/StudioLayer.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/layout/ScrollList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"

#include <map>

namespace vortland {
namespace {

constexpr const char* kMainScene = "MainScene";
constexpr float kGap = 20;
constexpr float kHeightLeftFree = 80;

/// Made on first use, because screens register while the library is still being initialised.
std::map<std::string, MainScene::Creator>& sceneCreates() {
    static std::map<std::string, MainScene::Creator> creators;
    return creators;
}

Button* titledButton(const char* picture, const std::string& title, std::function<void()> released) {
    // The title is also the node's name, by which check() finds a button it has added before.
    Button* button = make<Button>(assets().picture(picture));
    button->setName(title);
    button->addAt(Label::create(title, {.size = 30, .outline = 2, .outlineColour = {160, 40, 110}}),
                  button->size().centre());
    button->setPressHandler([released = std::move(released)](Widget*, Widget::Press press) {
        if (press == Widget::Press::ended) released();
    });
    return button;
}

/// Keeps a way back to the list on whatever scene is running.
class CheckMainBtn final {
public:
    CheckMainBtn() { director().backstage().every(0.7f, check); }

private:
    static void check() {
        Scene* scene = director().scene();
        // The list layer and the way back share one name, so this test keeps the button off the
        // list itself and stops a second one on other scenes. A scene still in transition is left
        // for a later tick.
        if (!scene || director().isChangingScene() || scene->childNamed(kMainScene)) return;
        Button* button = titledButton("scenes/short_button.png", kMainScene, MainScene::goToMainScene);
        button->setAnchor({0, 1});
        scene->addAt(button, {kGap, screenSize().height - kGap}, 9999);
    }
};

} // namespace

void MainScene::registScene(std::string name, Creator creator) {
    sceneCreates().insert({std::move(name), std::move(creator)});
}

void MainScene::goToMainScene() {
    // The singleton is built once, so coming back here again does not start a second timer.
    singleton<CheckMainBtn>();
    // Replacing the scene after popping to the root leaves no older scene beneath the list.
    director().popToRootScene();
    director().replaceScene(Scene::holding(make<MainScene>()));
}

void MainScene::init() {
    setName(kMainScene);
    add(StudioLayer::create("scenes/backdrop.csb"));
    // The list is 80 shorter than the layer and starts 40 up, which leaves 40 free at either end.
    ScrollList* list = ScrollList::create({size().width, size().height - kHeightLeftFree}, kGap);
    addAt(list, {0, kHeightLeftFree / 2});
    for (const auto& [name, creator] : sceneCreates()) {
        list->append(titledButton("scenes/button.png", name, [create = creator] {
            // Pushed, so that a screen which closes by popping itself comes back here.
            if (Layer* layer = create()) director().pushScene(Scene::holding(layer));
        }));
    }
}

} // namespace vortland
