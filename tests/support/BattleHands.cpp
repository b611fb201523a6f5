/*
 * Plays a battle by touches: the map is dragged until a place is in view, and then sites, rings,
 * flags and portraits are tapped. takeOver() gathers plain pointers to the map, its sites and the
 * power portraits, so a battle must be on the stage before it runs, and the pointers serve only
 * for that scene. Building and selling share chooseTwice(), which closes the rings behind it.
 * Touches on the map stop once the battle is over.
 */
#include "tests/support/BattleHands.h"

#include "Classes/battle/GameScene2.h"
#include "Classes/battle/LoadingScene.h"
#include "Classes/ui/comic/BeginAnimation.h"
#include "Classes/ui/endscreens/Failure.h"
#include "Classes/ui/endscreens/Victory.h"
#include "Classes/ui/hud/Backpack.h"
#include "Classes/ui/hud/PlayerStateMenu.h"
#include "Classes/ui/hud/Portraits.h"
#include "Classes/ui/hud/TouchLayer.h"
#include "Classes/ui/hud/WaveFlag.h"
#include "Classes/ui/rings/BuildIcons.h"
#include "Classes/ui/rings/Ring.h"

namespace vortland {
namespace {

/// A point of the map at this distance from a site is clear of it and of its ring.
constexpr float kClearance = 130;
/// Where a drag begins; no wave flag can come under it.
constexpr Point kGrip{300, 200};
// The limit along each axis: from kGrip the finger ends between 150 and 450 across and between 50
// and 350 up.
constexpr float kLongestDrag = 150;
/// Keeps a whole ring on the screen and clear of the HUD.
constexpr float kViewMargin = 200;
constexpr double kRingOpeningTime = 0.1;
constexpr double kBuildingTime = 0.5;

// Looks at direct children only, in their order, and returns null if none fits. Without a test the
// first child of that class is taken.
template <class T, class Test = bool (*)(const T&)>
T* childOf(
    const Node& parent, Test passes = [](const T&) { return true; }) {
    for (Node* child : parent.children()) {
        if (auto* match = dynamic_cast<T*>(child); match && passes(*match)) return match;
    }
    return nullptr;
}

Point clamped(Point point, const Rect& box) {
    return {std::clamp(point.x, box.left(), box.right()), std::clamp(point.y, box.bottom(), box.top())};
}

} // namespace

BattleHands::BattleHands(Stage& stage) : stage_(stage) {
    takeOver();
}

BattleHands::BattleHands(Stage& stage, int level, int mode) : stage_(stage) {
    LoadingScene::loadSouce();
    // Slot 0 means that none has been chosen, so the first is taken; a slot that a test chose
    // before is kept.
    if (GameManager::getInstance()->currentSlot == 0) GameManager::getInstance()->setInstance(1);
    director().resume();
    stage_.show(GameScene2::playGame(level, mode));
    takeOver();
}

void BattleHands::takeOver() {
    map_ = stage_.first<BaseMap>();
    sites_ = stage_.all<kq::Terrain>();
    // Sorted by tag, so that the order of the sites does not depend on how the scene arranges its
    // children.
    std::ranges::sort(sites_, {}, &Node::tag);
    powers_ = stage_.all<PowerPortrait>();
}

kq::Terrain* BattleHands::site(int id) const {
    const auto found = std::ranges::find(sites_, id, &Node::tag);
    return found == sites_.end() ? nullptr : *found;
}

bool BattleHands::isWon() const {
    return childOf<Victory>(*map_->playerStateMenu);
}

bool BattleHands::isLost() const {
    return childOf<Failure>(*map_->playerStateMenu);
}

void BattleHands::readComic() {
    // Ends at once if no comic is showing, and reads two pages at most.
    for (int page = 0; page < 2 && stage_.first<BeginAnimation>(); ++page) {
        stage_.advance(2.1);
        stage_.tap(stage_.spriteShowing("comicContinue.png"));
    }
}

void BattleHands::bringIntoView(Point point) {
    const Rect view = Rect::around(screenSize().centre(),
                                   {screenSize().width - 2 * kViewMargin, screenSize().height - 2 * kViewMargin});
    const Point slack = BaseMap::kSize.at(1, 1) - screenSize().at(1, 1);
    // The map's position runs from -slack to 0 on both axes, which keeps the screen covered by the
    // map.
    const Rect mapPositions{-slack, {slack.x, slack.y}};
    while (!isOver() && !view.contains(map_->toWorld(point))) {
        // The position that would put the point in the middle of the screen, as far as the map's
        // edges allow. A way of 400 along one axis takes pulls of 150, 150 and 100, unless the
        // point comes into view sooner. Near a corner of the map it may never do so, and the loop
        // then ends by the short pull.
        const Point wanted = clamped(screenSize().centre() - point, mapPositions);
        const Point pull = clamped(wanted - map_->position(), Rect::around({}, {2 * kLongestDrag, 2 * kLongestDrag}));
        // A shorter pull would count as a tap.
        if (pull.length() < 10) return;
        stage_.drag(kGrip, kGrip + pull, 1);
    }
}

void BattleHands::tapMap(Point point) {
    bringIntoView(point);
    // The drags take time in which the battle can end, so this is asked again before the tap.
    if (!isOver()) stage_.tap(map_->toWorld(point));
}

void BattleHands::callWave() {
    const WaveFlag* flag = childOf<WaveFlag>(*map_, std::mem_fn(&WaveFlag::isActive));
    // Asks before each tap whether the flag is still active, so that one used up by the first tap
    // is not tapped again.
    for (int taps = 0; flag && flag->isActive() && taps < 2; ++taps) tapMap(flag->position());
}

Node* BattleHands::openRing(const kq::Terrain& site) {
    tapMap(site.position());
    stage_.advance(kRingOpeningTime);
    // A ring is matched to its site by position. The result is null if the tap opened none there.
    return childOf<Ring>(*map_->touchLayer, [&](const Ring& ring) { return ring.position() == site.position(); });
}

void BattleHands::closeRings() {
    if (!childOf<Ring>(*map_->touchLayer)) return;
    // Looks for a spot where the tap opens no other ring, going right in steps of 65. With a site
    // right under the first spot at x 5, the spot at 70 is still too near and 135 is taken,
    // exactly 130 away.
    Point spot{5, kGrip.y};
    const auto isNear = [&](const Node* site) {
        return distance(site->position(), map_->fromWorld(spot)) < kClearance;
    };
    while (std::ranges::any_of(sites_, isNear)) spot.x += kClearance / 2;
    stage_.tap(spot);
}

BaseBuildIcon* BattleHands::iconFor(const Node& ring, TowerType type) {
    return childOf<BaseBuildIcon>(ring,
                                  [type](const BaseBuildIcon& icon) { return icon.getType() == towerKind(type).icon; });
}

BaseBuildIcon* BattleHands::sellIconOf(const Node& ring) {
    return childOf<SellIcon>(ring);
}

std::vector<TowerType> BattleHands::stepsTo(TowerType type) {
    // Earlier grades are put in front, so the list runs from the first grade to the type itself. A
    // type of the first grade gives a list of one.
    std::vector<TowerType> steps{type};
    while (gradeOf(steps.front()) != Grade::first) steps.insert(steps.begin(), previousOf(steps.front()));
    return steps;
}

bool BattleHands::chooseTwice(const kq::Terrain& site, const std::function<BaseBuildIcon*(const Node&)>& findIcon) {
    // The Ref keeps the ring alive after it has left the scene, as its visibility is still asked
    // for below.
    const Ref<Node> ring = openRing(site);
    const BaseBuildIcon* icon = ring ? findIcon(*ring) : nullptr;
    for (int taps = 0; icon && ring->parent() && taps < 2; ++taps) stage_.tap(icon);
    // A choice that went through hides the ring, while a refused one leaves it visible. This has
    // to be read before closeRings().
    const bool wasUsed = ring && !ring->isVisible();
    closeRings();
    return wasUsed;
}

bool BattleHands::buy(const kq::Terrain& site, TowerType type) {
    if (!chooseTwice(site, [type](const Node& ring) { return iconFor(ring, type); })) return false;
    // Only a new tower is waited for; a higher grade returns at once.
    if (gradeOf(type) == Grade::first) stage_.advance(kBuildingTime);
    return true;
}

bool BattleHands::sell(const kq::Terrain& site) {
    return chooseTwice(site, sellIconOf);
}

// The point has to be in view once the ring is open, because the map is not moved for it. Success
// shows in the rally circle having gone.
bool BattleHands::rally(const kq::Terrain& site, Point point) {
    const bool hasRing = openRing(site);
    const Node* flag = hasRing ? stage_.spriteShowing("sub_icons_0001.png") : nullptr;
    if (!flag) {
        closeRings();
        return false;
    }
    stage_.tap(flag);
    // No dragging now: the rally shield would take that touch for the rally point.
    stage_.tap(map_->toWorld(point));
    closeRings();
    return !stage_.spriteShowing("rally_circle.png");
}

bool BattleHands::isReady(Power power) const {
    return portrait(power).isReady();
}

void BattleHands::cast(Power power, Point point) {
    // Done before the portrait is tapped, so that tapMap() finds the point in view and needs no
    // drag between choosing the power and aiming it.
    bringIntoView(point);
    stage_.tap(&portrait(power));
    tapMap(point);
}

void BattleHands::useItem(int item) {
    stage_.tap(stage_.spriteShowing("power_portrait_backpack_0001.png"));
    // The item number is the tag of a child of the Backpack.
    stage_.tap(stage_.first<Backpack>()->childTagged(item));
}

} // namespace vortland
