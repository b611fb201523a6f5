/*
 * Carries out the special attacks of the earthquake tower and the mecha, most of which replace the
 * plain flight with their own shoot(). The drill and the missile hold their target weakly and
 * check that it is alive before they strike. The lava and the dust stay in place after a shoot()
 * and can be shot again, while the others remove themselves when their last animation or fade is
 * over.
 */
#include "Classes/defence/projectiles/Ordnance.h"

#include "Classes/battle/HpBar.h"
#include "Classes/battle/SoundManager.h"
#include "Classes/defence/projectiles/Shots.h"
#include "engine/motion/Actions.h"

namespace vortland {
namespace {

constexpr int kDrillDamage = 100;
constexpr int kMissileDamage = 100;
constexpr float kNearlyDeadPercentage = 20;

constexpr float kSlickRadius = 100;
constexpr float kSlickSlowTime = 3;
constexpr float kSlickSlowAmount = 15;

constexpr Point kDustRing[] = {{0, 90},  {60, 60},  {120, 30},  {120, 0},  {120, -30},  {60, -60},
                               {0, -90}, {-60, 60}, {-120, 30}, {-120, 0}, {-120, -30}, {-60, -60}};

bool isWorthAMissile(const BaseMonster& monster) {
    return monster.getHpBar()->percentage() > kNearlyDeadPercentage && (isOnGround(monster) || isInSight(monster));
}

} // namespace

Drill::Drill() : Bullet("EarthquakeTower_drill_0001.png", kDrillDamage) {}

void Drill::shoot() {
    targetMonster_ = firstMonster(isOnGround);
    // With no monster on the ground, the drill goes without a sound or a strike.
    if (!targetMonster_) return remove();
    setPosition(targetMonster_->location());
    setZ(targetMonster_->z()); // Behind its victim, it would not be seen.
    // The blow falls half a second into the animation. The drill does not follow its victim, which
    // is hurt even if it has walked on.
    after(0.5f, [this] { DrillMonster(); });
    endWith(animate("EarthquakeTower_drill"));
}

void Drill::DrillMonster() {
    SoundManager::playEarthquakeDrillOut();
    if (isAlive(targetMonster_)) strike(*targetMonster_, {damage()});
}

Lava::Lava() : Bullet("EarthquakeTower_Lava.png") {
    bulletSprite_->setScale(2);
    bulletSprite_->setPosition({0, -20});
    setFadesChildren(true);
    setVisible(false);
}

void Lava::shoot() {
    // The last fade left it transparent, so the opacity must be restored before it can glow again.
    setOpacity(kOpaque);
    setVisible(true);
    run(sequence(fadeOut(1.0f), hide()));
}

EarthquakeSmoke::EarthquakeSmoke() {
    for (const Point offset : kDustRing) addAt(Sprite::fromFrame("EarthquakeTower_HitSmoke_0015.png"), offset);
}

void EarthquakeSmoke::shoot() {
    const Action puff = animate("EarthquakeTower_hitsmoke");
    for (Node* smoke : children()) smoke->run(puff);
}

Missile::Missile() : Bullet("mech_missile_0001.png", kMissileDamage) {}

void Missile::shoot(BaseMonster& target) {
    // A target at 15 percent is given up for the earliest-spawned monster above 20 percent, at
    // whatever distance. One at exactly 20 percent keeps the missile, but would not attract one
    // from another target.
    const bool isNearlyDead = target.getHpBar()->percentage() < kNearlyDeadPercentage;
    BaseMonster* healthier = isNearlyDead ? firstMonster(isWorthAMissile) : nullptr;
    targetMonster_ = healthier ? healthier : &target;
    // The missile is a child of the build site, so the map point is brought into the site's space,
    // where position() is measured too.
    const Point aim = targetMonster_->location() - parent()->position();
    bulletSprite_->setRotation(rotationTowards(position(), aim));
    setBulletAction(moveTo(1.0f, aim));
    shoot();
}

void Missile::removeBullet() {
    // The aim was fixed at launch, but the blow goes to the target itself. If that has died, only
    // the explosion is seen.
    if (isAlive(targetMonster_)) blast(*targetMonster_, damage());
    endWith(animate("bomb"));
}

void Shit::shoot() {
    // Monsters are slowed once, on landing. Those that arrive while the slick lies there and fades
    // are not.
    forEachMonster(within(kSlickRadius, mapPosition(), isInSight),
                   [](BaseMonster& monster) { monster.slowRunSpeed(kSlickSlowTime, kSlickSlowAmount); });
    endWith(sequence(delay(2.0f), fadeOut(1.0f)));
}

} // namespace vortland
