/*
 * Gives the menu screens their common pieces: pictures, buttons, text boxes, a tiled table top and
 * touch handling. The builders add what they make to the parent they are given and return it for
 * further placing. Sound is kept apart from action: a menu button clicks only when its action went
 * through withClick, while a pressable picture clicks by its own setting.
 */
#include "Classes/ui/MenuParts.h"

#include "Classes/battle/SoundManager.h"
#include "Classes/common/ads/AdLoadingLayerBase.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"

namespace vortland {

std::string starTally(int stars) {
    return filledIn("%d/65", stars);
}

Sprite* addPicture(Node& parent, std::string_view frame, Point position, int z) {
    return parent.addAt(Sprite::fromFrame(frame), position, z);
}

MenuItem* addButton(Node& parent, MenuItem::Face face, Point position, int z, std::function<void()> action) {
    return parent.add(Menu::create(), z)->addAt(MenuItem::create(std::move(face), std::move(action)), position);
}

void closeScene() {
    director().popScene();
}

MenuItem* addCloseButton(Node& parent, MenuItem::Face face, Point position) {
    return addButton(parent, std::move(face), position, 2, withClick(closeScene));
}

Label* addTextBox(Node& parent, TextStyle style, Rect box, int z) {
    style.width = box.size.width;
    // The anchor below is the label's top left corner, so longer text grows downwards from the top
    // of the box.
    Label* label = parent.addAt(Label::create("", std::move(style)), {box.left(), box.top()}, z);
    label->setAnchor({0, 1});
    return label;
}

// Lays 4 columns by 5 rows from the bottom left corner. With a step of 310 by 150, the last tile
// has its corner at (930, 600).
void addTiledBackdrop(Node& parent, Size step) {
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 4; ++column) {
            const Point corner = step.at(static_cast<float>(column), static_cast<float>(row));
            addPicture(parent, "encyclopedia_bgTile.png", corner)->setAnchor({0, 0});
        }
    }
}

void stretchWithScreen(Node& picture) {
    constexpr float kWidthDrawnFor = 1136;
    // Only the width is scaled: a screen 1704 wide gives 1.5, and the height stays as drawn.
    picture.setScale(screenSize().width / kWidthDrawnFor, 1);
}

std::function<void()> withClick(std::function<void()> action) {
    return [action = std::move(action)] {
        SoundManager::playClickEffect();
        action();
    };
}

void onBackKey(Node& screen, std::function<void()> action) {
    screen.listenToKeys([action = std::move(action)](int key) {
        // The key does nothing while the ad overlay is up, so the screen beneath cannot be closed
        // through it.
        if (key == kBackKey && !AdLoadingLayerBase::isShowing()) action();
    });
}

void makePressable(Node& node, const Pressable& button) {
    const auto began = [&node, button](const Touch& touch) {
        // Worked out at each touch, so a node without an area of its own answers over the size it
        // has by then.
        const Rect area = button.area.value_or(Rect{{}, node.size()});
        if (!node.isShown() || !area.contains(node.fromWorld(touch.location))) return false;
        if (button.clicks) SoundManager::playClickEffect();
        button.showPressed(true);
        return true;
    };
    const auto ended = [button](const Touch&) {
        // The pressed look is taken back before the action, which may well close the screen that
        // the node is on.
        button.showPressed(false);
        if (button.action) button.action();
    };
    const auto cancelled = [button](const Touch&) { button.showPressed(false); };
    node.listenToTouches({.swallows = button.swallows, .began = began, .ended = ended, .cancelled = cancelled});
}

} // namespace vortland
