/*
 * Runs the heavy towers: one lobs bombs, one shakes the ground or sends out a drill, and one
 * assembles a walking machine. The first two act on a repeating timer and look for ground monsters
 * at each tick. Much of the work hangs on animation callbacks: the quake's damage, the drill and
 * the machine's arrival each wait for a sequence to reach them.
 */
#include "Classes/defence/towers/ArtilleryTowers.h"

#include "Classes/defence/Terrain.h"
#include "Classes/defence/projectiles/Ordnance.h"
#include "Classes/defence/projectiles/Shots.h"
#include "Classes/defence/soldiers/Mecha.h"
#include "engine/assets/Assets.h"
#include "engine/motion/Actions.h"

namespace vortland {
namespace {

constexpr Point kMuzzle{0, 30};
constexpr float kReloadDelay = 1;

constexpr int kQuakesPerEruption = 3;
constexpr int kEruptionDamage = 100;
constexpr float kQuakeSlowTime = 2;
constexpr float kQuakeSlowAmount = 5;

constexpr float kHatchClosesAfter = 2;

bool canBeShelled(const BaseMonster& monster) {
    return isInSight(monster) && isOnGround(monster);
}

} // namespace

void BaseArtilleryTower::initTower() {
    // The name must be set before own() is used, as it is the prefix of each animation's name.
    setName(filledIn("level%d_Artillery_", getLevel()));
    for (int layer = 0; layer < kLayerCount; ++layer) {
        // Art layers count from 1, the enum from 0.
        layers_[layer] = addPart(filledIn("tower_artillery_lvl%d_layer%d_0001.png", getLevel(), layer + 1));
    }
    const auto own = [this](const char* suffix) { return assets().animation(name() + suffix); };
    firing_ = {{kLeftShooter, own("leftShooter_hold")},
               {kTowerBase, own("towerBase")},
               {kBarrel, own("barrel")},
               {kRightShooter, own("rightShooter")},
               {kSmoke, own("smoke")}};
    reloading_ = {{kLeftShooter, own("leftShooter_throw")}, {kCharge, own("c4")}};
    every(kind().interval, [this] { shoot(); });
}

void BaseArtilleryTower::play(const std::vector<Motion>& motions) {
    for (const auto& [layer, animation] : motions) layers_[layer]->run(animate(animation));
}

void BaseArtilleryTower::shoot() {
    const BaseMonster* target = checkNearestMonster(canBeShelled).monster;
    if (!target) return;
    fireAnimation();
    fire(aimAt(*target));
}

// The bomb flies for one second to a fixed point, so a monster that walks on can escape it. The
// crew reloads after the same second.
void BaseArtilleryTower::fire(Point aim) {
    Bomb* bomb = release(Bomb::createBombWithType(getLevel()), kMuzzle);
    bomb->setBulletAction(lob(1.0f, kMuzzle, aim, aim.x > kMuzzle.x ? 180 : -180));
    bomb->shoot();
    after(kReloadDelay, [this] { filledAnimation(); });
}

void EarthquakeTower::initTower() {
    addPart("EarthquakeTower_Base.png");
    operator_ = addPart("EarthquakeTower_0001.png");
    glow_ = addPart("EarthquakeTower_Glow_0001.png", {0, 40});
    // Smoke and lava are created once and set off again by each quake.
    smoke_ = add(EarthquakeSmoke::create());
    lava_ = add(Lava::create());
    hitDecal_ = addPart("EarthquakeTower_HitDecal3.png");
    lights_ = addPart("EarthquakeTower_lights_0001.png");
    glow_->setVisible(false);
    hitDecal_->setVisible(false);
    every(kind().interval, [this] { shoot(); });
}

// Range decides first: the drill goes out only if no ground monster is in reach but one is
// elsewhere on the map. With none at all, the tick passes without effect.
void EarthquakeTower::shoot() {
    if (checkNearestMonster(isOnGround).monster) {
        quake();
    } else if (firstMonster(isOnGround)) {
        drill();
    }
}

void EarthquakeTower::quake() {
    // Counts 1, 2, 0, so every third quake erupts.
    quakeCount_ = (quakeCount_ + 1) % kQuakesPerEruption;
    const bool erupts = quakeCount_ == 0;
    erupts ? SoundManager::playEarthquakeLava() : SoundManager::playEarthquakeHit();
    if (erupts) glow_->run(sequence(show(), repeat(3, animate("EarthquakeTower_glow")), hide()));
    // Runs when the downward stroke ends. Monsters are looked up then, so one that has left the
    // range by that time is spared.
    const Action impact = call([this, erupts] {
        (erupts ? lava_ : smoke_)->shoot();
        attackMonsters(erupts ? kEruptionDamage : kind().damage);
    });
    operator_->run(
        sequence(animate("EarthquakeTower_operation_down"), impact, animate("EarthquakeTower_operation_up")));
    // The last quake left the decal at scale 3.5, so it has to shrink before it is shown again.
    hitDecal_->setScale(1);
    hitDecal_->run(sequence(delay(1.0f), show(), scaleTo(0.5f, 3.5f), hide()));
}

void EarthquakeTower::attackMonsters(int damage) {
    forEachMonster(within(getScope(), getMyTerrain()->position(), isOnGround), [damage](BaseMonster& monster) {
        monster.slowRunSpeed(kQuakeSlowTime, kQuakeSlowAmount);
        strike(monster, {.damage = static_cast<float>(damage), .explodes = true});
    });
}

void EarthquakeTower::drill() {
    SoundManager::playEarthquakeDrillin();
    lights_->stopActions();
    lights_->run(repeat(10, animate("EarthquakeTower_light")));
    // The drill is added beside the build site, not under the tower, once the drilling animation
    // ends.
    operator_->run(sequence(animate("EarthquakeTower_drilling"),
                            call([this] { getMyTerrain()->parent()->add(Drill::create())->shoot(); })));
}

// Does not call the barracks' version, so no soldiers are enlisted and no cure timer runs. The
// array is indexed by art number, which leaves slots 0 and 2 null.
void MechsTower::initTower() {
    std::array<Sprite*, 10> layers{};
    for (const int layer : {1, 3, 4, 5, 6, 7, 8, 9})
        layers[layer] = addPart(filledIn("tower_mechs_layer%d_0001.png", layer));
    for (const int layer : {3, 4, 6, 7, 8}) layers[layer]->run(animate(filledIn("MechsTower_layer%d", layer)));
    layers[9]->run(sequence(animate("MechsTower_layer9"), call([this] { initMech(); })));
    // Runs beside the opening animation started above, and its delay lets the hatch stand open
    // first.
    layers[3]->run(sequence(delay(kHatchClosesAfter), animate("MechsTower_layer3_r")));
    layers[4]->run(
        sequence(delay(kHatchClosesAfter), animate("MechsTower_layer4_r"), call([this] { playReadySound(); })));
}

void MechsTower::initMech() {
    mecha_ = release(Mecha::create(), {0, 40});
}

// An order given during the assembly is dropped, not kept for later.
void MechsTower::setRallyPoint(Point mapPoint) {
    if (mecha_) mecha_->runToLocation(mapPoint - getMyTerrain()->position());
}

// The machine is a child of the build site, so removing the tower would not take it along.
// remove() comes last because the steps before it still need the tower's terrain.
void MechsTower::sellTower() {
    if (mecha_) mecha_->remove();
    getMyTerrain()->setTower(nullptr);
    getMyTerrain()->smokeEffect();
    remove();
}

} // namespace vortland
