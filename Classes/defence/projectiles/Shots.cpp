/*
 * Settles what happens when the towers' ordinary shots land. A Shot looks for one victim in its
 * box and, if the blow kills, calls onKill(), which lets a kind add its own effect. A Bomb instead
 * hits all ground monsters in its radius through blast(), which missiles use as well.
 */
#include "Classes/defence/projectiles/Shots.h"

#include "Classes/battle/SoundManager.h"
#include "Classes/defence/soldiers/Soldiers.h"
#include "Classes/defence/towers/TowerKinds.h"
#include "engine/motion/Actions.h"

namespace vortland {
namespace {

constexpr float kSplashRadius = 50;

/// The picture of each type of bomb, and the tower that throws it.
constexpr std::pair<std::string_view, TowerType> kBombTypes[] = {
    {"bombs_0001.png", kTowerArtillery1},
    {"bombs_0002.png", kTowerArtillery2},
    {"bombs_0003.png", kTowerArtillery3},
    {"bombs_0006.png", kTowerMechs},
};

} // namespace

void Shot::removeBullet() {
    BaseMonster* victim = firstMonster(touching(hitBox(), kind_.canHit));
    if (victim && strike(*victim, {damage(), kind_.meetsArmor, kind_.drawsBlood})) onKill(*victim);
    // A hit removes the shot at once, as does a miss without a miss picture. Otherwise that
    // picture takes over and fades for a second.
    if (victim || kind_.missFrame.empty()) return remove();
    bulletSprite_->setFrame(kind_.missFrame);
    endWith(fadeOut(1.0f));
}

void Arrow::shoot() {
    SoundManager::playArrowRelease();
    Shot::shoot();
}

void NecrBolt::onKill(const BaseMonster& victim) {
    // The skeleton joins the build site, not the bolt, which is about to be removed.
    parent()->add(Skeleton::createSkeleton(victim.location() - parent()->position()));
}

ArchMageBolt::ArchMageBolt() : Shot({.frame = "proy_archbolt_0001.png", .canHit = isAnyMonster, .drawsBlood = false}) {
    bulletSprite_->run(forever(animate("proy_archbolt")));
}

Bomb* Bomb::createBombWithType(int type) {
    // Types count from 1, so type 4 reads the last entry, the mecha's. The type must be from 1 to
    // 4.
    const auto& [frame, thrower] = kBombTypes[type - 1];
    return make<Bomb>(frame, towerKind(thrower).damage);
}

void Bomb::removeBullet() {
    // Damage does not fall off with distance: a monster 50 points away takes as much as one at the
    // centre.
    forEachMonster(within(kSplashRadius, mapPosition(), isOnGround),
                   [this](BaseMonster& monster) { blast(monster, damage()); });
    endWith(animate("bomb"));
}

void blast(BaseMonster& monster, float damage) {
    SoundManager::playBomb();
    strike(monster, {.damage = damage, .meetsArmor = true, .explodes = true});
}

} // namespace vortland
