/*
 * Builds the battle's HUD, slides it into view and turns taps on its portraits into effects on the
 * battle. A tap on a charged power arms a shield on touchLayer; when the shield is used, the touch
 * layer calls back startStone() or startParatrooper(), which resets the portrait and begins a new
 * charge. Backpack items reach shopSkill() and either act at once or arm a shield too. touchLayer
 * must be set before anything is armed, and initGameOption() must have run before a pause or an
 * end screen, since neither pointer is checked.
 */
#include "Classes/ui/hud/PlayerStateMenu.h"

#include "Classes/defence/Combat.h"
#include "Classes/ui/MenuParts.h"
#include "Classes/ui/endscreens/GameOption.h"
#include "Classes/ui/hud/Backpack.h"
#include "Classes/ui/hud/InfoLayers.h"
#include "Classes/ui/hud/Portraits.h"
#include "Classes/ui/hud/TouchLayer.h"
#include "engine/core/Text.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Director.h"

namespace vortland {
namespace {

// Panels, dimmer and frost are found again by tag alone, so the ranges must not meet. The four
// frost pictures take 301 to 304.
constexpr int kFirstFrostTag = 301;
constexpr int kDimmerTag = 501;
constexpr int kTowerInfoTag = 1001;
constexpr int kMonsterInfoTag = 1002;
constexpr int kOptionsZ = 99;

constexpr float kSlideTime = 0.2f;
constexpr float kSlideDistance = 100;
constexpr float kMargin = 20;

constexpr float kStoneChargeTime = 50;
constexpr float kParatrooperChargeTime = 20;

// The numbers that the backpack passes to shopSkill(), so their order carries meaning.
enum Item { kBomber, kBlizzard, kDynamite, kFreezeBomb, kExtraLives, kExtraGold };
constexpr int kLivesPerItem = 5;
constexpr int kGoldPerItem = 500;

/// As fractions of the screen. The picture is drawn for the first.
constexpr Point kFrostCorners[] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};

} // namespace

// The exchange stores the new number and yields the old one for the comparison. Both labels start
// as "0" and shown as 0, so a first show(0) rightly writes nothing.
void PlayerStateMenu::Counter::show(int number) {
    if (std::exchange(shown, number) != number) label->setText(std::to_string(number));
}

void PlayerStateMenu::init() {
    addStatusBoard();
    addPauseButton();
    addPowers();
    addBackpack();
}

// The board is built kSlideDistance too high, as is the pause button, and arrived() moves both
// down by that same distance to leave them kMargin from the edges.
void PlayerStateMenu::addStatusBoard() {
    hudBackground_ = addPicture(*this, "hud_background.png", {kMargin, size().height - kMargin + kSlideDistance});
    hudBackground_->setAnchor({0, 1});
    const auto addLabel = [this](const char* text, Point fraction) {
        return hudBackground_->addAt(Label::create(text, {.font = kPlainFont, .size = 20}),
                                     hudBackground_->size().at(fraction));
    };
    lifeLabel_.label = addLabel("0", {0.25f, 0.75f});
    goldLabel_.label = addLabel("0", {0.75f, 0.75f});
    waveLabel_ = addLabel("", {0.5f, 0.25f});
}

void PlayerStateMenu::addPauseButton() {
    pauseButton_ =
        addPicture(*this, "hud_buttons_0001.png", size().at(1, 1) + Point{-kMargin, kSlideDistance - kMargin});
    pauseButton_->setAnchor({1, 1});
    makePressable(*pauseButton_, {.swallows = true, .action = [this] { onPauseButtonTouchEnded(); }});
}

void PlayerStateMenu::addPowers() {
    stonePortrait_ = addAt(PowerPortrait::create("fireball", kStoneChargeTime), {10, -20}, 1);
    stonePortrait_->onTouched([this] { onPowerTouched(*stonePortrait_, &TouchLayer::setFireBallTouchShield); });
    paratrooperPortrait_ = addAt(PowerPortrait::create("reinforcement", kParatrooperChargeTime), {120, -20}, 1);
    paratrooperPortrait_->onTouched(
        [this] { onPowerTouched(*paratrooperPortrait_, &TouchLayer::setSoldierTouchShield); });
}

void PlayerStateMenu::addBackpack() {
    Portrait* portrait = addAt(Portrait::create("backpack"), {size().width - 10, -20}, 1);
    portrait->setAnchor({1, 0});
    const auto began = [this, portrait](const Touch& touch) {
        return portrait->containsWorldPoint(touch.location) && onBackpackPortraitTouchBegan();
    };
    portrait->listenToTouches({.swallows = true, .began = began});
    // At z -1 the panel lies behind the portraits, which are at 1.
    backpackPanel_ =
        addAt(Backpack::create(portrait, [this](int item) { shopSkill(item); }), {size().width - 60, 30}, -1);
}

void PlayerStateMenu::arrived() {
    for (Node* node : {hudBackground_, pauseButton_}) node->run(moveBy(kSlideTime, {0, -kSlideDistance}));
}

void PlayerStateMenu::setWave(int current, int total) {
    waveLabel_->setText(filledIn("WAVE %d/%d", current, total));
}

void PlayerStateMenu::startProgressTimers() {
    startStone();
    startParatrooper();
}

void PlayerStateMenu::startStone() {
    stonePortrait_->recharge();
}

void PlayerStateMenu::startParatrooper() {
    paratrooperPortrait_->recharge();
}

// Shields and portraits are reset together, so that no portrait looks armed without a shield
// behind it.
void PlayerStateMenu::disarm() {
    touchLayer->removeAllListener();
    stonePortrait_->setActive(false);
    paratrooperPortrait_->setActive(false);
}

void PlayerStateMenu::onPowerTouched(PowerPortrait& power, void (TouchLayer::*setShield)()) {
    if (!power.isReady()) return;
    // Has to be read before disarm(), which clears it. A tap on the armed power thus only disarms
    // it, and a tap on the other power switches over.
    const bool wasArmed = power.isActive();
    disarm();
    if (wasArmed) return;
    power.setActive(true);
    backpackPanel_->setOpen(false);
    (touchLayer->*setShield)();
}

// The touch that closes the backpack is not claimed, and goes on to the map.
bool PlayerStateMenu::onBackpackPortraitTouchBegan() {
    // Has to be read before clearLowerEdge(), which closes the backpack.
    const bool wasOpen = backpackPanel_->isOpen();
    clearLowerEdge();
    if (wasOpen) return false;
    disarm();
    backpackPanel_->setOpen(true);
    return true;
}

void PlayerStateMenu::shopSkill(int item) {
    switch (item) {
    case kBomber: return sendBomber();
    case kBlizzard: return frozenMonsters();
    // Arming a shield replaces only the one in its own slot, so any other is dropped first, or two
    // would be armed at once.
    case kDynamite: disarm(); return touchLayer->setDynamiteTouchShield();
    case kFreezeBomb: disarm(); return touchLayer->setFreezeTouchShield();
    case kExtraLives: GameManager::getInstance()->life += kLivesPerItem; return SoundManager::playCash();
    // Takes kExtraGold, and any number outside the enum as well.
    default: GameManager::getInstance()->gold += kGoldPerItem; return SoundManager::playHearts();
    }
}

// The plane crosses the whole width in 2 seconds, so after 1 second it is over the middle, where
// the hidden bomb appears 30 points below it. The bomb falls for 0.5 seconds, and the monsters
// blow up 1.5 seconds after the call.
void PlayerStateMenu::sendBomber() {
    const float altitude = size().height * 2 / 3;
    addPicture(*this, "atomicBomb_plane.png", {0, altitude})
        ->run(sequence(moveBy(2.0f, {size().width, 0}), removeSelf()));
    Sprite* bomb = addPicture(*this, "atomicBomb_bomb.png", {size().width / 2, altitude - 30});
    bomb->setVisible(false);
    bomb->run(sequence(delay(1.0f), show(), moveBy(0.5f, {0, -300}), removeSelf(), call(clearMonsters)));
}

void PlayerStateMenu::clearMonsters() {
    forEachMonster(isAnyMonster, std::mem_fn(&BaseMonster::explosion));
}

void PlayerStateMenu::frozenMonsters() {
    // Frost from an earlier use may still be up. Without this, a second set would be stacked on it
    // under the same tags.
    reFrozenMonsters();
    int tag = kFirstFrostTag;
    for (const Point corner : kFrostCorners) {
        Sprite* frost = addPicture(*this, "freeze_gfx_corner.png", size().at(corner));
        // The corner serves as position and as anchor, which keeps the picture inside the screen.
        // At {0, 0} it sits in the lower left and is flipped both ways; at {1, 1} it needs no
        // flip.
        frost->setAnchor(corner);
        frost->setFlippedX(corner.x == 0);
        frost->setFlippedY(corner.y == 0);
        frost->setTag(tag++);
    }
    forEachMonster(isAnyMonster, std::mem_fn(&BaseMonster::frozen));
    frostTimer_ = after(BaseMonster::kFreezeTime, [this] { reFrozenMonsters(); });
}

// Only the frost goes: each monster thaws by itself.
void PlayerStateMenu::reFrozenMonsters() {
    for (int corner = 0; corner < std::ssize(kFrostCorners); ++corner) removeChildTagged(kFirstFrostTag + corner);
}

/// The info panels and the backpack share one strip of the screen.
void PlayerStateMenu::clearLowerEdge() {
    removeTowerInfo();
    removeMonsterInfo();
    backpackPanel_->setOpen(false);
}

void PlayerStateMenu::showTowerInfo(TowerType type) {
    showInfo(TowerInfoLayer::createTowerInfoLayer(type), kTowerInfoTag);
}

void PlayerStateMenu::showMonsterInfo(BaseMonster* monster) {
    showInfo(MonsterInfoLayer::createMonsterInfoLayer(monster), kMonsterInfoTag);
}

void PlayerStateMenu::showInfo(Node* panel, int tag) {
    // Must come before the new panel gets its tag, or the panel would be removed along with the
    // old one. The slide then takes it from y -50 to y 50.
    clearLowerEdge();
    addAt(panel, {620, -50})->setTag(tag);
    panel->run(moveBy(kSlideTime, {0, kSlideDistance}));
}

void PlayerStateMenu::removeTowerInfo() {
    removeChildTagged(kTowerInfoTag);
}

void PlayerStateMenu::removeMonsterInfo() {
    removeChildTagged(kMonsterInfoTag);
}

void PlayerStateMenu::initGameOption(int level, int difficult) {
    gameOption_ = addAt(GameOption::create(), {0, size().height}, kOptionsZ);
    gameOption_->level = level;
    gameOption_->difficult = difficult;
}

// A finger may have come down on the pause button before the options opened or the battle ended.
void PlayerStateMenu::onPauseButtonTouchEnded() {
    // The dimmer doubles as the sign that the options are open: addGameOption() adds it and
    // removeGameOption() takes it away, so there is no separate flag to keep in step.
    if (isBattleOver_ || childTagged(kDimmerTag)) return;
    clearLowerEdge();
    addGameOption();
}

void PlayerStateMenu::addGameOption() {
    Node* dimmer = add(ColourLayer::create({0, 0, 0, 60}));
    dimmer->setTag(kDimmerTag);
    dimmer->listenToTouches({.swallows = true});
    // A closing slide may still be running and would pull against the opening one. The pause waits
    // for the end of the slide, since a paused director would leave the options hanging halfway.
    gameOption_->stopActions();
    gameOption_->run(sequence(moveTo(kSlideTime, {0, 0}), call(pauseGame)));
}

// Restart or quit can be hit while the options still slide, and a pause would then freeze the doors.
void PlayerStateMenu::pauseGame() {
    if (!director().isChangingScene()) director().pause();
}

void PlayerStateMenu::removeGameOption() {
    // Comes first, because the slide back cannot run while the director is paused.
    director().resume();
    removeChildTagged(kDimmerTag);
    // Also drops a pauseGame() still waiting at the end of the opening slide, which would
    // otherwise stop the game after the options were closed.
    gameOption_->stopActions();
    gameOption_->run(moveTo(kSlideTime, {0, size().height}));
}

// Works whether or not the options are open: if they are not, the game is simply resumed and the
// options move to where they already are. The flag keeps the pause button from opening them again.
void PlayerStateMenu::showEndScreen(Node* screen, int z) {
    isBattleOver_ = true;
    removeGameOption();
    add(screen, z);
}

} // namespace vortland
