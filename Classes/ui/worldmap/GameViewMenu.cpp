/*
 * Lays the buttons and the purse over the world map. init places both groups beyond the screen's
 * edge, and the first arrival slides them in. Later arrivals just write the stars and gems afresh
 * from the store.
 */
#include "Classes/ui/worldmap/GameViewMenu.h"

#include "Classes/battle/GameManager.h"
#include "Classes/ui/MenuParts.h"
#include "Classes/ui/encyclopedia/EncyclopediaScene.h"
#include "Classes/ui/shop/ShopScene.h"
#include "Classes/ui/upgrades/Upgrades.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Director.h"
#include "engine/store/Store.h"

namespace vortland {
namespace {

constexpr float kSlideTime = 0.3f;
// Both the distance the buttons start below their place and the distance they rise, so they end
// exactly on it.
constexpr Point kButtonsRise{0, 130};
constexpr Point kButtonSpacing{160, 0};

void onShopButton() {
    director().pushScene(ShopScene::createScene());
}

void onUpgradesButton() {
    director().pushScene(Upgrades::createScene());
}

void onEncyclopediaButton() {
    director().pushScene(EncyclopediaScene::createScene());
}

} // namespace

void GameViewMenu::init() {
    addButtons();
    addStarsBox();
}

void GameViewMenu::addButtons() {
    MenuItem* shop = MenuItem::create({"butShop_0001.png", "butShop_0002.png"}, withClick(onShopButton));
    MenuItem* upgrades =
        MenuItem::create({"butUpgrades_0001.png", "butUpgrades_0002.png"}, withClick(onUpgradesButton));
    MenuItem* books =
        MenuItem::create({"butEncyclopedia_0001.png", "butEncyclopedia_0002.png"}, withClick(onEncyclopediaButton));
    // Half its size in from the lower right corner, so a button of 100 by 80 has its centre 50
    // left of the corner and 40 above it. The others are placed from this one, leftwards, so the
    // order matters.
    books->setPosition(screenSize().at(1, 0) + books->size().at(-0.5f, 0.5f));
    upgrades->setPosition(books->position() - kButtonSpacing);
    shop->setPosition(upgrades->position() - kButtonSpacing);
    buttons_ = addAt(Menu::create({shop, upgrades, books}), -kButtonsRise);
}

void GameViewMenu::addStarsBox() {
    starsBox_ = addPicture(*this, "mapStarsContainer.png");
    const Size box = starsBox_->size();
    // Flush with the upper right corner, then 10 to the left and 60 up. The slide of 70 down in
    // arrived leaves a margin of 10 on both sides.
    starsBox_->setPosition(screenSize().at(1, 1) - box.centre() + Point{-10, 60});
    const TextStyle style{.font = kSignFont, .size = 26};
    starLabel_ = starsBox_->addAt(Label::create("0", style), box.at(0.75f, 0.5f) + Point{20, 0});
    gemLabel_ = starsBox_->addAt(Label::create("0", style), box.at(0.25f, 0.5f));
}

void GameViewMenu::arrived() {
    const GameManager& slot = *GameManager::getInstance();
    starLabel_->setText(starTally(store().getInt(slot.starKey)));
    gemLabel_->setText(std::to_string(store().getInt(slot.gemKey)));
    // Gives the old value and clears it in one step. The slides are relative, so running them
    // again would carry both groups past their places.
    if (!std::exchange(firstEntry_, false)) return;
    buttons_->run(moveBy(kSlideTime, kButtonsRise));
    starsBox_->run(moveBy(kSlideTime, {0, -70}));
}

} // namespace vortland
