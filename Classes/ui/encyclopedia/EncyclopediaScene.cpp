/*
 * Shows a table with three book covers and opens the matching scene when one is clicked. The
 * covers come from one table, which gives the picture, place, scales and scene factory of each. A
 * book's scene is built at the click, and pushed on top of this one.
 */
#include "Classes/ui/encyclopedia/EncyclopediaScene.h"

#include "Classes/ui/MenuParts.h"
#include "Classes/ui/encyclopedia/EncyclopaediaTips.h"
#include "Classes/ui/encyclopedia/Enemy.h"
#include "Classes/ui/encyclopedia/Tower.h"
#include "engine/scene/Director.h"

namespace vortland {
namespace {

struct Cover {
    const char* frame;
    Point place; ///< As fractions of the screen.
    float scale;
    float pressedScale;
    Scene* (*open)();
};

constexpr Cover kCovers[] = {
    {"encyclopedia_button_towers_0001.png", {0.23f, 0.65f}, 1, 0.95f, Tower::createScene},
    {"encyclopedia_button_enemies_0001.png", {0.57f, 0.5f}, 1, 0.95f, Enemy::createScene},
    {"encyclopedia_button_tips_0001.png", {0.86f, 0.3f}, 0.8f, 0.75f, EncyclopaediaTips::createScene},
};

} // namespace

void EncyclopediaScene::init() {
    const Size screen = screenSize();
    addTiledBackdrop(*this);
    addPicture(*this, "encyclopedia_button_strategyGuide_0001.png", screen.at(0.22f, 0.2f), 1)->setScale(0.9f);
    for (const Cover& cover : kCovers) {
        // Both faces use the same picture, so a press shows by scale alone: the tips cover goes
        // from 0.8 to 0.75. Capturing the cover by reference is sound because kCovers has static
        // storage.
        MenuItem* book = addButton(*this, {cover.frame, cover.frame}, screen.at(cover.place), 2,
                                   withClick([&cover] { director().pushScene(cover.open()); }));
        book->setPressScales(cover.scale, cover.pressedScale);
    }
    addCloseButton(*this, {"encyclopedia_button_close_0001.png", "encyclopedia_little_button_close_0001.png"},
                   screen.at(0.87f, 0.83f));
}

} // namespace vortland
