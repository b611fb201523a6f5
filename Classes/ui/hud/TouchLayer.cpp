/*
 * Drags the map under the finger and carries out what a tap has been armed for. One permanent
 * listener tells taps from drags, and each armed shield is a further, swallowing listener kept in
 * its slot of shields_. Shields made by arm() fire where the finger lifts and drop themselves,
 * while the rally shield acts on touch down and keeps its slot until a point is accepted.
 * Fireballs and reinforcements report back to the HUD, which starts their charge.
 */
#include "Classes/ui/hud/TouchLayer.h"

#include "Classes/battle/BaseMap.h"
#include "Classes/battle/MyAnimation.h"
#include "Classes/defence/Terrain.h"
#include "Classes/defence/soldiers/Soldiers.h"
#include "Classes/defence/spells/Spells.h"
#include "Classes/defence/towers/BaseTower.h"
#include "Classes/ui/MenuParts.h"
#include "Classes/ui/hud/Circle.h"
#include "Classes/ui/hud/PlayerStateMenu.h"
#include "engine/motion/Actions.h"

namespace vortland {
namespace {

/// One move of the finger by this much along either axis makes the touch a drag.
constexpr float kDragStep = 6;
constexpr int kRallyCircleTag = 1001;
/// In front of every monster, or the crowd that it is thrown into would hide it.
constexpr int kGrenadeZ = 11;
/// From the point aimed at.
constexpr Point kFireBallStarts[] = {{-30, 300}, {0, 350}, {30, 280}};

} // namespace

void TouchLayer::init() {
    MyAnimation::add("rally_flag", "rally_feedback_%04d.png", {10, 30});
    setTouchShield();
}

// The listener lets a touch through to the sites, towers and monsters, and swallows only the end of a drag.
void TouchLayer::setTouchShield() {
    const auto began = [this](const Touch&) {
        // Undoes what onTouchEnded() may have switched on for the last touch; otherwise this one
        // would be kept from the towers and monsters.
        touchListener_->setSwallows(false);
        return true;
    };
    touchListener_ = listenToTouches({.began = began,
                                      .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                                      .ended = [this](const Touch&) { onTouchEnded(); },
                                      .cancelled = [this](const Touch&) { isMoved_ = false; }});
}

void TouchLayer::onTouchMoved(const Touch& touch) {
    const Point delta = touch.delta();
    // Measures single moves, not their sum: three moves of 5 pan the map by 15 and still count as
    // a tap.
    if (std::abs(delta.x) >= kDragStep || std::abs(delta.y) >= kDragStep) isMoved_ = true;
    BaseMap& map = BaseMap::around(*this);
    map.setMapPosition(map.position() + delta);
}

void TouchLayer::onTouchEnded() {
    // A shield hears after this listener, and must still get the end of a drag.
    const bool isArmed = std::ranges::any_of(shields_, std::identity());
    touchListener_->setSwallows(isMoved_ && !isArmed);
    // Clears the flag for the next touch. A drag leaves the info panels alone, and only a tap goes
    // on to close them.
    if (std::exchange(isMoved_, false)) return;
    PlayerStateMenu* hud = BaseMap::around(*this).playerStateMenu;
    hud->removeTowerInfo();
    hud->removeMonsterInfo();
}

void TouchLayer::install(Slot shield, TouchHandlers handlers) {
    // Arming a slot twice must not leave the earlier listener behind, out of reach of drop().
    drop(shield);
    handlers.swallows = true;
    shields_[shield] = listenToTouches(std::move(handlers));
}

void TouchLayer::drop(Slot shield) {
    // An empty slot is left as it is, so dropping is harmless at any time. The rally slot has more
    // to clear: its circle and its placed flag.
    if (Listener* listener = std::exchange(shields_[shield], nullptr)) listener->remove();
    if (shield != kRally) return;
    removeChildTagged(kRallyCircleTag);
    isRallyPlaced_ = false;
}

void TouchLayer::removeAllListener() {
    for (const Slot shield : {kFireBall, kFreeze, kSoldier, kRally, kDynamite}) drop(shield);
}

// The shield does not look at isMoved_, so a drag that ends while it is armed fires it too. It has
// to be dropped here, because the HUD's callbacks reset only the portrait.
void TouchLayer::arm(Slot shield, void (TouchLayer::*fire)(Point)) {
    const auto ended = [this, shield, fire](const Touch& touch) {
        (this->*fire)(fromWorld(touch.location));
        drop(shield);
    };
    install(shield, {.ended = ended});
}

void TouchLayer::onFireBallTouchEnded(Point point) {
    SoundManager::playFireballUnleash();
    // Aiming at (200, 100) passes (170, 400), (200, 450) and (230, 380) to the three shots.
    for (const Point start : kFireBallStarts) add(FireBall::create())->shoot(point + start);
    BaseMap::around(*this).playerStateMenu->startStone();
}

void TouchLayer::onSoldierTouchEnded(Point point) {
    SoundManager::playReinforcement();
    addFadingMark("confirm_feedback_layer2_0001.png", point);
    // Soldiers and grenades become children of the parent, yet the point is in this layer's space.
    // It is used unconverted, so the two spaces must coincide.
    parent()->add(ReinforceSoldier1::createReinforceSoldier(point + Point{15, 20}));
    parent()->add(ReinforceSoldier2::createReinforceSoldier(point + Point{-15, 20}));
    BaseMap::around(*this).playerStateMenu->startParatrooper();
}

void TouchLayer::onDynamiteTouchEnded(Point point) {
    parent()->add(Dynamite::create(), kGrenadeZ)->shoot(point);
}

void TouchLayer::onFreezeTouchEnded(Point point) {
    SoundManager::playFreeze();
    parent()->add(Freeze::create(), kGrenadeZ)->shoot(point);
}

void TouchLayer::setRallyFlagTouchShield(BaseTower* tower) {
    const auto began = [this](const Touch& touch) {
        onRallyFlagTouchBegan(fromWorld(touch.location));
        return true;
    };
    // Dropping waits for the finger to lift, so the touch that placed the flag stays with the
    // shield to its end. A cancelled touch counts too, since the rally point is already set by
    // then.
    const auto onRallyFlagTouchEnded = [this](const Touch&) {
        if (isRallyPlaced_) drop(kRally);
    };
    install(kRally, {.began = began, .ended = onRallyFlagTouchEnded, .cancelled = onRallyFlagTouchEnded});
    rallyTower_ = tower;
    // Added after install(), whose drop() would remove it again.
    addAt(RallyCircle::create(), tower->getMyTerrain()->position())->setTag(kRallyCircleTag);
}

void TouchLayer::onRallyFlagTouchBegan(Point point) {
    // Another finger may have sold the tower.
    if (!rallyTower_ || !rallyTower_->parent()) return drop(kRally);
    const float away = distance(rallyTower_->getMyTerrain()->position(), point);
    // Both limits are refused: 80 and 160 fail, 81 and 159 pass. A refusal leaves isRallyPlaced_
    // unset, so the shield stays for another try.
    if (away <= kNearestRally || away >= kFarthestRally) return addWrongPlace(point);
    addRallyFlag(point);
    rallyTower_->setRallyPoint(point);
    SoundManager::playRallyPointPlaced();
    isRallyPlaced_ = true;
}

void TouchLayer::addRallyFlag(Point point) {
    addPicture(*this, "rally_feedback_0015.png", point)->run(sequence(animate("rally_flag"), removeSelf()));
}

void TouchLayer::addWrongPlace(Point point) {
    addFadingMark("error_feedback_0001.png", point);
}

void TouchLayer::addFadingMark(std::string_view frame, Point point) {
    addPicture(*this, frame, point)->run(sequence(fadeOut(1.0f), removeSelf()));
}

} // namespace vortland
