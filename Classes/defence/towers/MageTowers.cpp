/*
 * Runs the mage towers on repeating timers. Each shot looks for the nearest monster, turns its
 * place into an aim measured from the build site, and has cast() send a bolt there. cast() gets
 * its bolt from the virtual MageTowerBullet(), so a branch can change the bolt and keep the rest.
 * The arch-mage uses idle ticks to store bolts that leave with his next shot, and the
 * necromancer's tower also looks after a death knight.
 */
#include "Classes/defence/towers/MageTowers.h"

#include "Classes/defence/Terrain.h"
#include "Classes/defence/projectiles/Conjurings.h"
#include "Classes/defence/projectiles/Shots.h"
#include "Classes/defence/soldiers/Soldiers.h"
#include "engine/assets/Assets.h"
#include "engine/motion/Actions.h"

namespace vortland {
namespace {

constexpr Point kCastingHand{10, 45};
constexpr float kHeavyBoltFlightTime = 0.5f;

constexpr Point kChargingHand{-10, 50};
// The number of slots is also the limit on stored bolts.
constexpr Point kChargeSlots[] = {{-20, 65}, {0, 75}, {20, 65}};
constexpr int kChargedDamage = 100;
constexpr float kTwisterInterval = 7;

} // namespace

// Serves levels 1 to 3, whose art is numbered: level 2 picks mage_lvl2_0001.png. Both branches
// replace it entirely, so shine_ stays unset in them.
void BaseMageTower::initTower() {
    man(filledIn("mage_lvl%d_0001.png", getLevel()), "mage_shooter_0001.png");
    shine_ = assets().animation(filledIn("level%d_mage_shine", getLevel()));
    every(kind().interval, [this] { shoot(); });
}

// Must run before the first shot, which uses shooter_ unchecked. The mage is a child of the body,
// so his place is counted from the body's centre.
void BaseMageTower::man(std::string_view bodyFrame, std::string_view shooterFrame) {
    body_ = addPart(bodyFrame, {0, -10});
    shooter_ = body_->addAt(Sprite::fromFrame(shooterFrame), body_->size().centre() + Point{3, 34});
}

Bullet* BaseMageTower::MageTowerBullet() const {
    return MageBolt::create();
}

void BaseMageTower::cast(Point aim, float flightTime) {
    Bullet* bolt = release(MageTowerBullet(), kCastingHand);
    bolt->setMaxForce(kind().damage);
    bolt->setRotation(rotationTowards(kCastingHand, aim));
    // The aim is fixed at the moment of casting, and the bolt does not follow the monster. The
    // flight time is the same at any distance, so a farther target means a faster bolt.
    bolt->setBulletAction(moveTo(flightTime, aim));
    bolt->shoot();
}

void BaseMageTower::shoot() {
    const BaseMonster* target = checkNearestMonster().monster;
    if (!target) return;
    const Point aim = aimAt(*target);
    SoundManager::playMageTowerShot();
    body_->run(animate(shine_));
    shooter_->run(animate(aim.y > 0 ? "mage_shoot_up" : "mage_shoot_down"));
    cast(aim, 0.25f);
}

void ArchMageTower::initTower() {
    man("ArchMageTower.png", "ArchMageGuy_0001.png");
    every(kind().interval, [this] { Attack(); });
    every(kTwisterInterval, [this] { AtTwister(); });
}

Bullet* ArchMageTower::MageTowerBullet() const {
    return ArchMageBolt::create();
}

void ArchMageTower::Attack() {
    // Overwritten on every tick, also with null, so the twister timer never pursues a target from
    // before an idle tick.
    nearestMonster_ = checkNearestMonster().monster;
    if (!nearestMonster_) return buildDelayBullet();
    const Point aim = aimAt(*nearestMonster_);
    SoundManager::playArchmageShot();
    // This mage's two animations are named the other way round from everybody else's.
    shooter_->run(animate(aim.y > 0 ? "ArchMageGuy_down" : "ArchMageGuy_up"));
    // The exchange empties the store before the loop, so each bolt leaves once and charging starts
    // again at the first slot. After a full charge four bolts fly: three with a force of 100 and
    // the ordinary one with 80.
    for (Bullet* bolt : std::exchange(chargedBolts_, {})) {
        bolt->setBulletAction(moveTo(kHeavyBoltFlightTime, aim));
        bolt->shoot();
    }
    cast(aim, kHeavyBoltFlightTime);
}

void ArchMageTower::buildDelayBullet() {
    // At one bolt per idle tick of 2 seconds, the third is made on the third tick, and later ticks
    // do nothing.
    if (chargedBolts_.size() == std::size(kChargeSlots)) return;
    SoundManager::playArchmagePrecharge();
    shooter_->run(animate("ArchMageGuy_up"));
    Bullet* bolt = release(MageTowerBullet(), kChargingHand);
    bolt->setMaxForce(kChargedDamage);
    // The count before adding is the index of the free slot, so the bolt is stored only
    // afterwards. The move takes 1.5 seconds, less than the 2 between ticks, so it is over before
    // the bolt can be fired.
    bolt->run(moveTo(1.5f, kChargeSlots[chargedBolts_.size()]));
    chargedBolts_.emplace_back(bolt);
}

void ArchMageTower::AtTwister() {
    // The twister goes to where the monster is now, which may be far from where the last shot was
    // aimed.
    if (isAlive(nearestMonster_)) release(Twister::create(), aimAt(*nearestMonster_))->round();
}

// An arch-mage goes without smoke.
void ArchMageTower::sellTower() {
    // Stored bolts are children of the build site, not of the tower, so removing the tower alone
    // would leave them hanging there.
    for (Bullet* bolt : chargedBolts_) bolt->remove();
    getMyTerrain()->setTower(nullptr);
    remove();
}

void NecromancerTower::initTower() {
    man("NecromancerTower.png", "NecomancerMage_0001.png");
    glow_ = addPart("NecromancerTowerGlow.png", {0, -5});
    glow_->setVisible(false);
    addLivePart("NecromancerTowerEffect_0001.png", {0, 10}, "NecromancerTower_Effect");
    // The knight has to exist before the timer below starts, as cureSoldiers() uses him without a
    // check.
    deathKnight_ = add(DeathKnight::createDeathKnight({0, -40}));
    every(kind().interval, [this] { Attack(); });
    every(BaseSoldier::kCureInterval, [this] { cureSoldiers(); });
}

Bullet* NecromancerTower::MageTowerBullet() const {
    return NecrBolt::create();
}

void NecromancerTower::Attack() {
    const BaseMonster* target = checkNearestMonster().monster;
    if (!target) return;
    const Point aim = aimAt(*target);
    SoundManager::playNecShot();
    shooter_->run(animate(aim.y > 0 ? "NecomancerMage_shoot_up" : "NecomancerMage_shoot_down"));
    // The glow lasts half a second, well within the 2 seconds between shots, so it is hidden again
    // before the next one.
    glow_->run(sequence(show(), delay(0.5f), hide()));
    cast(aim, kHeavyBoltFlightTime);
}

void NecromancerTower::cureSoldiers() {
    deathKnight_->rest();
    if (deathKnight_->getState() != kSoldierDead) return;
    deathKnight_->remove();
    deathKnight_ = add(DeathKnight::createDeathKnight(deathKnight_->getLocation()));
}

void NecromancerTower::setRallyPoint(Point mapPoint) {
    SoundManager::playDKTaunt();
    // The knight moves in the tower's coordinates: with the site at (460, 320), the map point
    // (500, 300) becomes (40, -20).
    deathKnight_->runToLocation(mapPoint - getMyTerrain()->position());
}

} // namespace vortland
