/*
 * Lays out the world map from MapProgress and lets it be dragged. init draws the map as it stood
 * before the latest first win, and arrived then plays the reveal: the road grows from the newest
 * flag and the next flag drops in. Dragging moves this whole layer, so flags and road travel with
 * the background.
 */
#include "Classes/ui/worldmap/GameView.h"

#include "Classes/battle/GameManager.h"
#include "Classes/battle/SoundManager.h"
#include "Classes/ui/MenuParts.h"
#include "Classes/ui/Navigation.h"
#include "Classes/ui/worldmap/GameViewMenu.h"
#include "Classes/ui/worldmap/MapFlag.h"
#include "Classes/ui/worldmap/MapProgress.h"
#include "Classes/ui/worldmap/RespirationSprite.h"
#include "Classes/ui/worldmap/Road.h"
#include "engine/scene/Director.h"
#include "engine/store/Store.h"

#include <algorithm>
#include <array>

namespace vortland {
namespace {

/// By level. The last place has no flag: the map centres on it once every level is won.
// clang-format off
constexpr std::array<Point, kLevelCount + 1> kFlagPositions{{
    {375, 775}, {495, 735},  {510, 620}, {370, 575}, {205, 505}, {455, 305}, {690, 420},
    {855, 254}, {1020, 340}, {934, 490}, {830, 560}, {795, 710}, {910, 770}, {1015, 770}}};
// clang-format on

} // namespace

Scene* GameView::createScene() {
    Scene* scene = Scene::holding(create());
    // The menu is a layer of its own beside the map, so scrolling leaves it in place.
    scene->add(GameViewMenu::create());
    return scene;
}

void GameView::init() {
    background_ = addPicture(*this, "MapBackground.png");
    // With its lower left corner on this origin, the layer's position is also the map's, which the
    // limits in scrollTo rely on.
    background_->setAnchor({0, 0});
    addRoad();
    addMapFlag();
    // Moving the layer by the centre less the place brings that place to the middle. scrollTo
    // reads the background's size, so the background must exist by now.
    scrollTo(screenSize().centre() - kFlagPositions[MapProgress::read().focus]);
    listenForDragging();
    onBackKey(*this, goFromMapToTitle);
    SoundManager::playGameTheme1();
}

void GameView::addRoad() {
    road_ = addAt(Road::create(), {635, 500});
}

void GameView::addMapFlag() {
    const MapProgress progress = MapProgress::read();
    // newestFlag is at least 0, so the loop plants a flag and newestFlag_ is set.
    for (int level = 0; level <= progress.newestFlag; ++level) newestFlag_ = plantFlag(level);
    if (progress.hasReveal) newestFlag_->setStarClose();
    if (progress.focus == 0) {
        addAt(RespirationSprite::createRespirationSprite("mapBalloon_starthere.png"), {375, 855});
    }
}

MapFlag* GameView::plantFlag(int level) {
    return addAt(MapFlag::createWithLevel(level), kFlagPositions[level]);
}

void GameView::arrived() {
    const MapProgress progress = MapProgress::read();
    if (!progress.hasReveal) return;
    const int next = progress.newestFlag + 1;
    // Stored at the start of the reveal, so it plays once: the next read finds no reveal and has
    // the new flag standing. `progress` was read before this and still describes the old state.
    store().setInt(GameManager::getInstance()->downCountKey, next);
    newestFlag_->changeType(MapFlag::Type::notWon);
    newestFlag_->startSuccessAnimation();
    road_->buildRoadAnimation(progress.newestFlag);
    // The flag drops 1.5 seconds after the road starts to grow, whichever segment it is.
    after(1.5f, [this, next] { addNewMapFlag(next); });
}

void GameView::addNewMapFlag(int level) {
    newestFlag_ = plantFlag(level);
    newestFlag_->startDropdownAnimation();
}

void GameView::listenForDragging() {
    const auto began = [this](const Touch&) {
        ++fingers_;
        return true;
    };
    const auto moved = [this](const Touch& touch) {
        // With two or more fingers down the map stays still, so their separate movements don't add
        // up.
        if (fingers_ == 1) scrollTo(position() + touch.delta());
    };
    // Serves ended and cancelled touches alike, or a cancelled one would stay counted and block
    // dragging.
    const auto lifted = [this](const Touch&) { --fingers_; };
    background_->listenToTouches({.began = began, .moved = moved, .ended = lifted, .cancelled = lifted});
}

void GameView::scrollTo(Point position) {
    const Size screen = screenSize();
    const Size map = background_->size();
    // On a screen 960 wide, a map of 1300 may lie from -340 to 0, so 50 becomes 0 and -500 becomes
    // -340. A map narrower than the screen ends up at 0.
    setPosition({std::min(0.0f, std::max(position.x, screen.width - map.width)),
                 std::min(0.0f, std::max(position.y, screen.height - map.height))});
}

} // namespace vortland
