/*
 * Drives a walking machine that picks its own attack each time a repeating timer fires.
 * bombMonster() ranks the choices: oil for a crowd, a bomb for a near ground monster, missiles for
 * one far from the site, and otherwise a turn on the spot. Positions are relative to the build
 * site, while monsters report map points, so aiming subtracts the parent's position.
 */
#include "Classes/defence/soldiers/Mecha.h"

#include "Classes/defence/projectiles/Ordnance.h"
#include "Classes/defence/projectiles/Shots.h"
#include "Classes/defence/towers/TowerKinds.h"
#include "engine/motion/Actions.h"

namespace vortland {
namespace {

constexpr SoldierKind kMechaKind{.post = Post::site, .idleFrame = "Mecha_0001.png"};
// Interval and range come from the tower's table entry, so a change there changes the machine too.
constexpr const TowerKind& kArmament = towerKind(kTowerMechs);
/// A search that changes its pick this often has met a crowd.
constexpr int kCrowd = 3;
constexpr float kOilRefillTime = 10;
constexpr int kUnderfootZ = -1;

} // namespace

Mecha::Mecha() : BaseSoldier(kMechaKind, {}), shittingSprite_(add(Sprite::fromFrame("Mecha_Shitting_0001.png"))) {
    openFireIn(kArmament.interval);
}

void Mecha::openFireIn(float seconds) {
    attackTimer_ = every(kArmament.interval, {.first = seconds}, [this] { bombMonster(); });
}

// Both stopActions() calls come first: an old walk's final callback would otherwise halt the new
// walk's animation midway. The travel time also delays the first shot.
void Mecha::runToLocation(Point location) {
    SoundManager::playMechWalk();
    stopActions();
    body_->stopActions();
    body_->setFlippedX(location.x <= position().x);
    body_->run(forever(animate("Mecha_walk")));
    run(sequence(moveTo(caculateTime(location), location), call([this] { body_->stopActions(); })));
    openFireIn(caculateTime(location));
}

Pick Mecha::checkNearestMonster() const {
    return findNearest({.from = mapPosition(), .range = kArmament.scope, .sort = isOnGround, .inWholePoints = true});
}

void Mecha::bombMonster() {
    const Pick near = checkNearestMonster();
    if (near.improvements >= kCrowd && shitReady_) {
        body_->run(sequence(animate("Mecha_shit"), call([this] { shitting(); })));
    } else if (near.monster) {
        throwBomb(*near.monster);
    } else if (BaseMonster* farestMonster = checkFarestMonster()) {
        shootMissiles(*farestMonster);
    } else {
        body_->setFlippedX(!body_->isFlippedX());
    }
}

bool Mecha::face(const BaseMonster& monster) {
    const bool isOnTheLeft = monster.location().x <= mapPosition().x;
    body_->setFlippedX(isOnTheLeft);
    shittingSprite_->setFlippedX(isOnTheLeft);
    return isOnTheLeft;
}

void Mecha::throwBomb(const BaseMonster& target) {
    // The bomb starts behind the machine: facing left at x 100, it leaves from x 130, 30 higher.
    const Point overTheShoulder = position() + Point{face(target) ? 30.0f : -30.0f, 30};
    Bomb* bomb = parent()->addAt(Bomb::createBombWithType(Bomb::kMechaType), overTheShoulder);
    bomb->setBulletAction(lob(0.5f, overTheShoulder, target.location() - parent()->position(), 540));
    bomb->shoot();
    body_->run(animate("Mecha_attack"));
}

// Takes the first match, not the farthest. The excluded circle is centred on the site, not on the
// machine.
BaseMonster* Mecha::checkFarestMonster() const {
    const auto isNear = within(kArmament.scope, parent()->position(), isAnyMonster);
    return firstMonster([&](const BaseMonster& monster) { return isInSight(monster) && !isNear(monster); });
}

void Mecha::shootMissiles(BaseMonster& target) {
    face(target);
    // The monster may be gone when the animation ends, hence the weak reference and the test.
    body_->run(sequence(animate("Mecha_shoot"), call([this, target = Weak(&target)] {
                            if (target) parent()->addAt(Missile::create(), position())->shoot(*target);
                        })));
}

void Mecha::shitting() {
    shittingSprite_->run(animate("Mecha_shitting"));
    addShit();
}

void Mecha::addShit() {
    SoundManager::playMechShit();
    parent()->addAt(Shit::create(), position() - body_->size().at(0, 0.5f), kUnderfootZ)->shoot();
    // Cleared only when the oil drops, so an attack cut short by a move order keeps its load.
    shitReady_ = false;
    after(kOilRefillTime, [this] { shitCD(); });
}

} // namespace vortland
