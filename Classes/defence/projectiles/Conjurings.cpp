/*
 * Plays out the two totems and the twister, which act through their constructors, timers and
 * animations instead of a flight. A totem does its work once, at one end of its animation, and is
 * then removed. The twister's lifetime runs from construction, while round() starts its creation
 * animation, after which separate timers strike and move it.
 */
#include "Classes/defence/projectiles/Conjurings.h"

#include "Classes/battle/SoundManager.h"
#include "Classes/defence/Combat.h"
#include "engine/motion/Actions.h"

namespace vortland {
namespace {

constexpr int kRedTotemDamage = 100;
constexpr float kRedTotemRadius = 80;

constexpr float kVioletTotemRadius = 50;
constexpr float kVioletSlowTime = 3;
constexpr float kVioletSlowAmount = 10;

constexpr int kTwisterDamage = 10;
constexpr float kTwisterLifetime = 5;
constexpr float kTwisterRange = 500;
/// The twister does not bother to follow a monster with this many hit points or fewer.
constexpr float kNotWorthChasing = 10;

} // namespace

RedTotem::RedTotem(Point point) : Bullet("TotemTower_RedTotem_0001.png", kRedTotemDamage) {
    setPosition(point);
    endWith(sequence(animate("TotemTower_RedTotem"), call([this] { boom(); })));
}

void RedTotem::boom() {
    forEachMonster(within(kRedTotemRadius, mapPosition(), isInSight),
                   [this](BaseMonster& monster) { strike(monster, {.damage = damage(), .explodes = true}); });
}

VioletTotem::VioletTotem(Point point) : Bullet("TotemTower_VioletTotem_0001.png") {
    setPosition(point);
    // The slowing comes before the animation, so monsters that walk up while the totem still shows
    // are not slowed.
    endWith(sequence(call([this] { boom(); }), animate("TotemTower_VioletTotem")));
}

void VioletTotem::boom() {
    forEachMonster(within(kVioletTotemRadius, mapPosition(), isOnGround),
                   [](BaseMonster& monster) { monster.slowRunSpeed(kVioletSlowTime, kVioletSlowAmount); });
}

Twister::Twister() : Bullet("ArchMageTwister_0001.png", kTwisterDamage) {
    after(kTwisterLifetime, [this] { removeTwisterAction(); });
}

void Twister::round() {
    bulletSprite_->run(sequence(animate("ArchMageTwister_create"), call([this] { attackMon(); })));
}

void Twister::attackMon() {
    SoundManager::playArchmageTwister();
    bulletSprite_->run(forever(animate("ArchMageTwister_twist")));
    // A monster that stays in the box takes a blow of 10 every half second.
    every(0.5f, [this] { hitMon(); });
    every(1.0f, [this] { move(); });
}

void Twister::hitMon() {
    forEachMonster(touching(hitBox(), isInSight), [this](BaseMonster& monster) { strike(monster, {damage()}); });
}

const BaseMonster* Twister::checkNearestMonster() const {
    // The search is centred on the build site, so a twister that has drifted off still chooses by
    // distance from there.
    const Search search{.from = parent()->position(), .range = kTwisterRange, .sort = isInSight, .inWholePoints = true};
    return findNearest(search).monster;
}

void Twister::move() {
    const BaseMonster* prey = checkNearestMonster();
    // The step is a difference of two map points, so it needs no conversion. If the nearest
    // monster has 10 hit points or fewer, the twister stays put and tries no other.
    if (prey && prey->getCurrHp() > kNotWorthChasing) run(moveBy(1.0f, prey->location() - mapPosition()));
}

void Twister::removeTwisterAction() {
    // The timers go first, so that no strike or move begins during the closing animation.
    cancelTimers();
    endWith(animate("ArchMageTwister_end"));
}

} // namespace vortland
