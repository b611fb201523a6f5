/*
 * Carries out the hand-aimed spells: a fireball that drops onto its target and two grenades that
 * hop before they burst. Each shoot(point) places the spell and starts its motion, and the effect
 * on monsters waits for removeBullet(), which measures its radius from the spell's own position.
 */
#include "Classes/defence/spells/Spells.h"

#include "Classes/battle/SoundManager.h"
#include "Classes/defence/projectiles/Shots.h"
#include "engine/assets/Assets.h"
#include "engine/motion/Actions.h"

namespace vortland {
namespace {

constexpr int kFireBallDamage = 500;
constexpr float kFireBallRadius = 50;
constexpr Point kFireBallFall{0, -320};

constexpr float kDynamiteDamage = 500;
constexpr float kDynamiteRadius = 50;
constexpr float kFreezeRadius = 100;

} // namespace

void Smoke::fadeSmoke(Animation* animation) {
    run(sequence(animate(animation), removeSelf()));
}

// The puff animation is fetched once and kept, because smoke() runs every 0.01 seconds, up to
// about 50 times in a fall.
FireBall::FireBall()
    : Bullet("fireball_proyectile_0001.png", kFireBallDamage), puff_(assets().animation("fireBall_smoke")) {
    round();
    every(0.01f, [this] { smoke(); });
}

void FireBall::round() {
    bulletSprite_->setRotation(90);
    bulletSprite_->run(forever(animate("fireBall_fire")));
}

// Puffs go to the parent, not the fireball, so they stay behind as a trail.
void FireBall::smoke() {
    parent()->addAt(Smoke::create(), position())->fadeSmoke(puff_);
}

// The fall covers 320 points, so to land at y 100 the caller passes y 420.
void FireBall::shoot(Point point) {
    setPosition(point);
    setBulletAction(moveBy(0.5f, kFireBallFall));
    shoot();
}

void FireBall::removeBullet() {
    SoundManager::playFireballHit();
    forEachMonster(within(kFireBallRadius, position(), isInSight),
                   [this](BaseMonster& monster) { blast(monster, damage()); });
    endWith(animate("fireBall_explosion"));
}

// Only the sprite hops, so position() stays at `point` for the burst. The spin, three turns in one
// second, runs beside the hop and ends with it.
void Grenade::shoot(Point point) {
    setPosition(point);
    bulletSprite_->run(rotateBy(1.0f, 1080));
    bulletSprite_->run(
        sequence(moveBy(0.5f, {0, 50}), moveBy(0.5f, {0, -50}), animate(burst_), call([this] { removeBullet(); })));
}

void Dynamite::removeBullet() {
    SoundManager::playBomb();
    forEachMonster(closerThan(kDynamiteRadius, position(), isAnyMonster),
                   [](BaseMonster& monster) { strike(monster, {.damage = kDynamiteDamage, .explodes = true}); });
    remove();
}

void Freeze::removeBullet() {
    forEachMonster(closerThan(kFreezeRadius, position(), isAnyMonster), std::mem_fn(&BaseMonster::frozen));
    remove();
}

} // namespace vortland
