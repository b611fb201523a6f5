/*
 * Drives a soldier through guarding, running, fighting and dying. A single repeating timer either
 * searches for monsters or strikes the one that is held, and each change of activity replaces it.
 * Movement runs as actions on the soldier's own node and animations run on its body, so either can
 * be stopped without the other. A monster is stopped when the soldier takes hold of it, and
 * letGo() sets it walking again when the soldier leaves or dies.
 */
#include "Classes/defence/soldiers/BaseSoldier.h"

#include "Classes/battle/HpBar.h"
#include "Classes/defence/Combat.h"
#include "engine/motion/Actions.h"

namespace vortland {
namespace {

constexpr float kRunSpeed = 100;
constexpr float kReach = 50;
constexpr float kSearchInterval = 1;
constexpr int kBirthTag = 1;

bool isFreeToFight(const BaseMonster& monster) {
    return isOnGround(monster) && !monster.getIsAttacking();
}

std::string_view loopOf(const SoldierKind& kind, SoldierState state) {
    switch (state) {
    case kSoldierRun: return kind.run;
    case kSoldierAttack: return kind.attack;
    case kSoldierSkill1: return kind.skill1;
    case kSoldierSkill2: return kind.skill2;
    default: return {};
    }
}

} // namespace

BaseSoldier::BaseSoldier(const SoldierKind& kind, Point location)
    : body_(add(Sprite::fromFrame(kind.idleFrame))), kind_(&kind), maxHp_(kind.hp), currHp_(kind.hp),
      force_(kind.force), location_(location) {
    if (kind.hp > 0) createAndSetHpBar();
}

void BaseSoldier::createAndSetHpBar() {
    hpBar_ = body_->addAt(HpBar::create(), body_->size().at(0.5f, kind_->barHeight));
}

Point BaseSoldier::origin() const {
    // A tower's soldier is two levels below its build site and a site's soldier is one. A child of
    // the map already has map positions, so nothing is added.
    switch (kind_->post) {
    case Post::tower: return parent()->parent()->position();
    case Post::site: return parent()->position();
    default: return {};
    }
}

float BaseSoldier::caculateTime(Point destination) const {
    return distance(position(), destination) / kRunSpeed;
}

void BaseSoldier::setState(SoldierState state) {
    // Setting the same state again does nothing, so repeated strikes do not restart the attack
    // loop from its first frame.
    if (std::exchange(state_, state) != state) showState();
}

void BaseSoldier::showState() {
    // The first search sets the standing state at once, which would otherwise cut the birth
    // animation short. Running and fighting may still interrupt it.
    if (state_ == kSoldierStand && body_->hasAction(kBirthTag)) return;
    body_->stopActions();
    if (const std::string_view loop = loopOf(*kind_, state_); !loop.empty()) {
        body_->run(forever(animate(loop)));
    } else if (state_ == kSoldierStand) {
        body_->setFrame(kind_->idleFrame);
    }
}

void BaseSoldier::setHp(float hp) {
    currHp_ = hp;
    hpBar_->showHp(currHp_, maxHp_);
}

void BaseSoldier::heal() {
    setHp(maxHp_);
}

void BaseSoldier::rest() {
    if (state_ == kSoldierStand) heal();
}

void BaseSoldier::become(const SoldierKind& kind, float hp, float force) {
    kind_ = &kind;
    maxHp_ = hp;
    force_ = force;
    heal();
    // The state has not changed, so setState() would skip the new look. A dead soldier keeps its
    // death animation.
    if (state_ != kSoldierDead) showState();
}

void BaseSoldier::birth() {
    setPosition(location_);
    if (!kind_->birth.empty()) body_->run(animate(kind_->birth), kBirthTag);
    standGuardIn(0);
}

void BaseSoldier::relieve(BaseSoldier& other) {
    setPosition(other.position());
    // The other soldier's hold is emptied, so that his leaving the scene does not set the monster
    // walking in the middle of the fight.
    nearestMonster_ = std::exchange(other.nearestMonster_, nullptr);
}

void BaseSoldier::cheakState(float strikeInterval) {
    nearestMonster_ ? fight(strikeInterval, 0) : runToLocation(location_);
}

void BaseSoldier::runTo(Point destination, Action onArrival) {
    // An earlier run must end first, or two moves would pull at the soldier together.
    stopActions();
    setState(kSoldierRun);
    run(sequence(moveTo(caculateTime(destination), destination), std::move(onArrival)));
}

void BaseSoldier::runToLocation(Point location) {
    location_ = location;
    if (state_ == kSoldierDead) return;
    letGo();
    body_->setFlippedX(location.x <= position().x);
    runTo(location, call([this] { setState(kSoldierStand); }));
    // The search starts only on arrival, so a running soldier passes monsters by. At 100 points a
    // second, a place 250 points away means 2.5 seconds.
    standGuardIn(caculateTime(location));
}

void BaseSoldier::standGuardIn(float seconds) {
    routine_ = every(kSearchInterval, {.first = seconds}, [this] { lookingForMonsters(); });
}

void BaseSoldier::lookingForMonsters() {
    setState(kSoldierStand);
    // The soldier turns round at each search, which makes an idle guard look about.
    body_->setFlippedX(!body_->isFlippedX());
    checkNearestMonster();
    if (nearestMonster_) runToMonster();
}

void BaseSoldier::checkNearestMonster() {
    // The reach is measured from where the soldier stands, and a monster at exactly 50 points is
    // outside it.
    nearestMonster_ = firstMonster(closerThan(kReach, mapPosition(), isFreeToFight));
    if (nearestMonster_) nearestMonster_->stopWalking();
}

bool BaseSoldier::checkDirectionForMonster() {
    const bool isOnTheLeft = nearestMonster_->location().x <= mapPosition().x;
    body_->setFlippedX(isOnTheLeft);
    return isOnTheLeft;
}

void BaseSoldier::runToMonster() {
    const float gap = (nearestMonster_->monsterBody->size().width - body_->size().width) / 2;
    const Point offset{checkDirectionForMonster() ? -gap : gap, body_->size().height * kind_->stance};
    // The monster's location is a map point, while the soldier moves in its own space, so the
    // origin is taken off. With a stance of -0.25, a body 40 high stands 10 points lower than the
    // monster.
    const Point spot = nearestMonster_->location() - origin() + offset;
    runTo(spot, {});
    // The first strike is timed for the arrival, so the run needs no action of its own at the end.
    fight(kStrikeInterval, caculateTime(spot));
}

void BaseSoldier::fight(float interval, float firstStrikeIn) {
    routine_ = every(interval, {.first = firstStrikeIn}, [this] { attackMonster(); });
}

void BaseSoldier::attackMonster() {
    BaseMonster* monster = nearestMonster_;
    // Something else may have killed the monster since the last strike.
    if (!isAlive(monster)) return runToLocation(location_);

    const bool isOnTheLeft = checkDirectionForMonster();
    const Strike blow = nextStrike();
    setState(blow.pose);
    // A frozen monster neither turns nor hits back, but it still takes the soldier's blow.
    if (monster->getState() != stateFrozen) {
        if (blow.isNoticed) monster->setState(isOnTheLeft ? stateAttackRight : stateAttackLeft);
        // The answer is taken before the soldier's own blow lands, so even a monster killed by
        // this strike hurts him. With 10 hit points against a force of 15 he drops to 0, not to
        // -5, and still strikes.
        if (blow.isAnswered) setHp(hpAfter(currHp_, monster->getForce()));
    }
    const bool hasWon = strike(*monster, {blow.damage});
    if (currHp_ == 0) {
        die();
    } else if (hasWon) {
        runToLocation(location_);
    }
}

void BaseSoldier::letGo() {
    if (BaseMonster* monster = std::exchange(nearestMonster_, nullptr)) monster->restartWalking();
}

void BaseSoldier::die() {
    letGo();
    // Without this, the timer would go on searching or striking for a dead soldier.
    routine_.cancel();
    stopActions();
    setState(kSoldierDead);
    hpBar_->setVisible(false);
    // A tower's soldier lies unseen until the tower replaces it.
    const bool stays = kind_->post == Post::tower;
    // A kind without a death animation goes straight to the fade.
    body_->run(sequence(kind_->death.empty() ? Action() : animate(kind_->death), fadeOut(1.0f),
                        stays ? Action() : call([this] { remove(); })));
}

} // namespace vortland
