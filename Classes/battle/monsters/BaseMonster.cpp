/*
 * Runs a monster from its entry on the map to its death or escape. init() builds the body and
 * starts the timer that drives update(); setOut() gives it a path. Each update walks first and
 * then steps the loop that fits state_, unless the monster is out of the battle, performing or
 * frozen. Being held, performing and frozen are separate conditions, and resume() brings the
 * picture back in line when one ends. Death and escape both pass through leaveBattle(), which
 * stops the timers and takes the monster off the shared list.
 */
#include "Classes/battle/monsters/BaseMonster.h"

#include "Classes/battle/BaseMap.h"
#include "Classes/battle/GameManager.h"
#include "Classes/battle/HpBar.h"
#include "Classes/ui/hud/PlayerStateMenu.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/motion/Actions.h"

#include <algorithm>

namespace vortland {
namespace {

/// A step must rise or fall by more than this to show the monster from behind or from the front.
constexpr float kSteepStep = 5;
/// The map is cut into bands of this height, and lower bands are drawn in front.
constexpr int kBandHeight = 100;
constexpr int kTopBand = 10;
/// As a fraction of the body's size.
constexpr Point kIcePlace{0.5f, 0.25f};

// Both attack states use the one "attack" animation; showState() mirrors it for the left side.
constexpr std::pair<MonsterState, std::string_view> kLoopSuffixes[] = {
    {stateRunRight, "runright"}, {stateRunLeft, "runleft"},   {stateRunUp, "runup"},
    {stateRunDown, "rundown"},   {stateAttackLeft, "attack"}, {stateAttackRight, "attack"},
};

MonsterState headingOf(Point step) {
    // Height wins over width: a step of {40, 6} shows the monster from behind, while {40, 5} still
    // counts as a run to the right.
    if (std::abs(step.y) > kSteepStep) return step.y > 0 ? stateRunUp : stateRunDown;
    return step.x >= 0 ? stateRunRight : stateRunLeft;
}

} // namespace

BaseMonster::BaseMonster(MonsterName name)
    : kind_(monsterKind(name)), currHp_(kind_.hp), runSpeed_(kind_.speed), attackBySoldier_(!kind_.flies) {}

void BaseMonster::init() {
    setName(std::string(kind_.prefix));
    monsterBody = add(Sprite::fromFrame(kind_.frame));
    createAndSetHpBar();
    if (kind_.blood != Blood::none) {
        const char* splat = kind_.blood == Blood::red ? "fx_blood_splat_red_0001.png" : "fx_blood_splat_green_0001.png";
        bloodSplat_ = monsterBody->addAt(Sprite::fromFrame(splat), monsterBody->size().centre());
        bloodSplat_->setVisible(false);
    }
    // Looked up once here, so a change of state costs no search by name. The animations must be
    // filed before init() runs.
    for (const auto& [state, suffix] : kLoopSuffixes)
        loops_[state] = assets().findAnimation(name() + std::string(suffix));
    every(0, [this] { update(kFrameTime); });
    setListener();
}

void BaseMonster::createAndSetHpBar() {
    hpBar_ = monsterBody->addAt(HpBar::create(), monsterBody->size().at(0.5f, 1));
}

void BaseMonster::setListener() {
    monsterBody->listenToTouches(
        {.began = [this](const Touch& touch) { return isVisible() && monsterBody->containsWorldPoint(touch.location); },
         .ended = [this](const Touch&) { BaseMap::around(*this).playerStateMenu->showMonsterInfo(this); }});
}

void BaseMonster::enterBattle(Node& map) {
    map.add(this);
    // A monster whose fate is already settled is put on the map but not on the list.
    if (fate_ == Fate::alive) GameManager::getInstance()->monsters.emplace_back(this);
}

// Stops the monster where it stands. Unlike leaveBattle(), it leaves the shared list and the
// health as they are.
void BaseMonster::halt() {
    fate_ = Fate::gone;
    cancelTimers();
    monsterBody->stopActions();
}

void BaseMonster::leaveBattle(Fate fate) {
    fate_ = fate;
    currHp_ = 0;
    // Ends update() as well as a pending slowdown or thaw, so a monster killed in the ice before
    // the thaw starts keeps its ice.
    cancelTimers();
    std::erase(GameManager::getInstance()->monsters, this);
}

MonsterState BaseMonster::getState() const {
    // Death outranks ice, and ice outranks whatever state_ says.
    if (fate_ == Fate::dead) return stateDeath;
    return freezeSprite_ ? stateFrozen : state_;
}

void BaseMonster::update(float seconds) {
    walk(seconds);
    // Checked after walk(), because walking can bring the monster to the end of its path and so
    // out of the battle.
    if (fate_ != Fate::alive || isPerforming_ || freezeSprite_) return;
    // showState() runs only on a change, since it starts the loop from the beginning.
    if (std::exchange(shownState_, state_) != state_) showState(state_);
    if (loop_) playLoop(seconds);
}

// Stepped by hand, because an action would have to be made anew at every bend of the road for every monster.
void BaseMonster::playLoop(float seconds) {
    const Animation::Frames& frames = loop_->frames();
    if (frames.empty()) return;
    // Progress is a fraction of one round: with 5 frames in 0.2 seconds, a step of 0.02 adds 0.1,
    // and a progress of 0.45 shows index 2.
    loopProgress_ += seconds / loop_->duration();
    // Subtracting 1 instead of setting 0 keeps the time that ran over, so the loop holds its
    // rhythm. The modulo below covers a product that rounds up to the number of frames.
    if (loopProgress_ >= 1) loopProgress_ -= 1;
    monsterBody->setFrame(
        frames[static_cast<std::size_t>(loopProgress_ * static_cast<float>(frames.size())) % frames.size()]);
}

void BaseMonster::showState(MonsterState state) {
    monsterBody->setFlippedX(state == stateRunLeft || state == stateAttackLeft);
    // A held monster that still faces along the road has nobody to strike yet, so it gets no loop
    // and stands still.
    const bool waitsForTheFight = isHeld_ && state == heading_;
    loop_ = waitsForTheFight ? nullptr : loops_[state].get();
    loopProgress_ = 0;
}

Action BaseMonster::animateOwn(std::string_view suffix) const {
    return animate(name() + std::string(suffix));
}

void BaseMonster::setRoute(Path path, int index) {
    pointsVector_ = std::move(path);
    // The path needs at least one point, as the upper bound is its size less one. With 4 points,
    // an index of 9 becomes 3.
    pointIndex_ = std::clamp(index, 0, static_cast<int>(pointsVector_.size()) - 1);
}

void BaseMonster::setOut(Path path, int index) {
    setRoute(std::move(path), index);
    runNextPoint();
}

Point BaseMonster::pointAt(int index) const {
    return pointsVector_[std::min<std::size_t>(index, pointsVector_.size() - 1)];
}

void BaseMonster::runNextPoint() {
    // Read before pointIndex_ moves on. Setting the body exactly here keeps small errors from
    // adding up along the path.
    const Point reached = currPoint();
    monsterBody->setPosition(reached);
    moveTarget_ = nextPoint();
    ++pointIndex_;
    // pace_ is a copy, renewed at each point and by resume(), so a changed runSpeed_ takes effect
    // from then on.
    pace_ = runSpeed_;
    setMonsterZorder(static_cast<int>(moveTarget_.y));
    state_ = heading_ = headingOf(moveTarget_ - reached);
    // A target equal to the point just reached marks the end of the path, so a path must not hold
    // the same point twice in a row.
    if (moveTarget_ == reached) getThrough();
}

// It goes on treading where its path ends, which is out of sight.
void BaseMonster::getThrough() {
    --GameManager::getInstance()->life;
    leaveBattle(Fate::gone);
    // The timer that stepped the loop is gone by now, so an action takes over the treading.
    if (loop_) monsterBody->run(forever(animate(loop_)));
}

void BaseMonster::setMonsterZorder(int y) {
    // A y of 250 falls in band 2 and gets z 8. From 1100 up the band is out of range, and the
    // monster keeps its z.
    if (const int band = y / kBandHeight; band >= 0 && band <= kTopBand) setZ(kTopBand - band);
}

// Time left over at a path point is spent on the next stretch, so the speed is exact however short the stretches are.
void BaseMonster::walk(float seconds) {
    while (isWalking()) {
        if (pace_ <= 0) pace_ = runSpeed_;
        // Without any speed the division below would have no usable result, so the monster stays
        // put.
        if (pace_ <= 0) return;
        const Point toGo = moveTarget_ - location();
        const float needed = toGo.length() / pace_;
        // With 30 to go at a pace of 60, 0.5 seconds are needed; a step of 0.1 covers a fifth of
        // what remains.
        if (needed > seconds) return monsterBody->setPosition(location() + toGo * (seconds / needed));
        seconds -= needed;
        runNextPoint();
    }
}

void BaseMonster::resume() {
    pace_ = runSpeed_;
    // No real state matches this, so the next update() shows the state afresh and starts its loop
    // again.
    shownState_ = stateNone;
    if (!isHeld_) state_ = heading_;
}

void BaseMonster::stopWalking() {
    if (fate_ != Fate::alive) return;
    isHeld_ = true;
    stopMonsterAnimation();
}

void BaseMonster::restartWalking() {
    isHeld_ = false;
    resume();
}

void BaseMonster::beginPerformance() {
    isPerforming_ = true;
    stopMonsterAnimation();
}

void BaseMonster::endPerformance() {
    isPerforming_ = false;
    resume();
}

void BaseMonster::slowRunSpeed(float duration, float amount) {
    // A slowdown that is still running is neither renewed nor deepened. The new speed is taken
    // from kind_, so 40 less 15 gives 25 and later returns to exactly 40.
    if (fate_ != Fate::alive || getIsSlowed()) return;
    runSpeed_ = kind_.speed - amount;
    slowTimer_ = after(duration, [this] { runSpeed_ = kind_.speed; });
}

BaseMonster::IceArt BaseMonster::iceArt() const {
    return {"freeze_creep_0007.png", "freeze_creep", "refreeze_creep"};
}

void BaseMonster::frozen() {
    if (fate_ != Fate::alive) return;
    // Freezing again replaces the old ice, so only one block lies on the body.
    if (freezeSprite_) freezeSprite_->remove();
    monsterBody->setActionsPaused(true);
    freezeSprite_ = monsterBody->addAt(Sprite::fromFrame(iceArt().frame), monsterBody->size().at(kIcePlace));
    freezeSprite_->run(animate(iceArt().freezing));
    thawTimer_ = after(kFreezeTime, [this] { refrozen(); });
}

void BaseMonster::refrozen() {
    // freezeSprite_ stays set until the thawing animation is over, and so the monster counts as
    // frozen until then.
    freezeSprite_->run(sequence(animate(iceArt().thawing), removeSelf(), call([this] {
                                    freezeSprite_ = nullptr;
                                    monsterBody->setActionsPaused(false);
                                    resume();
                                })));
}

void BaseMonster::getHurt() {
    if (!bloodSplat_) return;
    // Stops an earlier splat first, or its hide() would cut the new one short.
    bloodSplat_->stopActions();
    bloodSplat_->setVisible(true);
    bloodSplat_->run(sequence(animate("blood_red"), hide()));
}

void BaseMonster::die(Ending ending) {
    // Lets only a living monster through, so the gold is paid once however many hits land
    // together.
    if (fate_ != Fate::alive) return;
    leaveBattle(Fate::dead);
    GameManager::getInstance()->gold += getMoney();
    hpBar_->setVisible(false);
    monsterBody->stopActions();
    showDeath(ending);
}

void BaseMonster::showDeath(Ending ending) {
    // A burst has one size for all kinds, and what lies on the body is placed by its size.
    if (ending == Ending::burst) monsterBody->setFrame("states_small_0022.png");
    if (freezeSprite_) freezeSprite_->setPosition(monsterBody->size().at(kIcePlace));
    Sprite* decal = monsterBody->addAt(Sprite::fromFrame("decal_blood_0001.png"), monsterBody->size().at(0.5f, -0.25f));
    // Hides the whole monster once the stain has faded, after one second. The touch handler tests
    // isVisible(), so the body stops taking touches too.
    decal->run(sequence(fadeOut(1.0f), call([this] { setVisible(false); })));
    monsterBody->run(ending == Ending::burst ? animate("explosion_Artillery") : animateOwn("death"));
}

void BaseMonster::vanish() {
    // Plays the death animation without settling the fate or paying gold, and hides the monster
    // when it ends.
    monsterBody->run(sequence(animateOwn("death"), call([this] { setVisible(false); })));
}

} // namespace vortland
