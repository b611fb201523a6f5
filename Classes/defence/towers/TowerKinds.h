#pragma once

#include "Classes/battle/SoundManager.h"

#include <array>

namespace vortland {

/// Four lines, each with three levels and then two branches.
enum TowerType {
    kTowerArcher1,
    kTowerArcher2,
    kTowerArcher3,
    kTowerCrossbow,
    kTowerTotem,
    kTowerArtillery1,
    kTowerArtillery2,
    kTowerArtillery3,
    kTowerEarthquake,
    kTowerMechs,
    kTowerBarracks1,
    kTowerBarracks2,
    kTowerBarracks3,
    kTowerAssassins,
    kTowerTemplars,
    kTowerMage1,
    kTowerMage2,
    kTowerMage3,
    kTowerArchMage,
    kTowerNecromancer,
};

/// What all towers of one type have in common.
struct TowerKind {
    TowerType type;
    int level;       ///< Picks the art. Branches have 4 or 5, or 0 where their art has names of its own.
    float scope;     ///< Range in map points, measured from the build site.
    int buildMoney;  ///< What the tower counts as having cost so far; a sale refunds half.
    int updateMoney; ///< Price of the next level or of either branch.
    int damage;      ///< Of an ordinary shot, or of a fresh soldier's strike.
    float interval;  ///< Seconds from one shot or strike to the next.
    void (*playReady)() = nullptr;
};

/// Indexed by `TowerType`.
// clang-format off
inline constexpr auto kTowerKinds = std::to_array<TowerKind>({
    //               level scope build update damage interval
    {kTowerArcher1,     1,  160,   70,  100,    8,   1.0f, SoundManager::playArcherReady},
    {kTowerArcher2,     2,  200,  170,  150,   12,   1.0f, SoundManager::playArcher2Ready},
    {kTowerArcher3,     3,  240,  320,  230,   16,   1.0f, SoundManager::playArcher3Ready},
    {kTowerCrossbow,    0,  200,  550,    0,   24,   0.5f, SoundManager::playCrossbowReady},
    {kTowerTotem,       0,  200,  550,    0,   24,   1.0f, SoundManager::playTotemReady},
    {kTowerArtillery1,  1,  160,  120,  150,   20,   3.0f, SoundManager::playArtilleryReady},
    {kTowerArtillery2,  2,  180,  270,  150,   30,   3.0f, SoundManager::playArtillery2Ready},
    {kTowerArtillery3,  3,  200,  320,  230,   40,   3.0f, SoundManager::playArtillery3Ready},
    {kTowerEarthquake,  0,  220,  550,    0,   60,   2.5f, SoundManager::playEarthquakeReady},
    {kTowerMechs,       0,  200,  550,    0,   30,   1.5f, SoundManager::playMechReady},
    {kTowerBarracks1,   1,  160,  100,  100,    3,   1.0f, SoundManager::playBarrackReady},
    {kTowerBarracks2,   2,  160,  200,  100,    6,   1.0f, SoundManager::playBarrack2Ready},
    {kTowerBarracks3,   3,  160,  300,  230,    9,   1.0f, SoundManager::playBarrack3Ready},
    {kTowerAssassins,   4,  160,  530,  230,   14,   1.0f},
    {kTowerTemplars,    5,  160,  530,  230,   20,   1.0f},
    {kTowerMage1,       1,  160,  100,  160,   15,   2.0f, SoundManager::playMageTowerReady},
    {kTowerMage2,       2,  180,  260,  240,   30,   2.0f, SoundManager::playMageTower2Ready},
    {kTowerMage3,       3,  250,  500,  230,   60,   2.0f, SoundManager::playMageTower3Ready},
    {kTowerArchMage,    4,  220,  730,    0,   80,   2.0f, SoundManager::playArchmageReady},
    {kTowerNecromancer, 5,  220,  730,    0,   80,   2.0f, SoundManager::playNecTowerReady},
});
// clang-format on

constexpr const TowerKind& towerKind(TowerType type) {
    return kTowerKinds[type];
}

/// What a tower of level 1 or 2 is upgraded to.
constexpr TowerType nextLevelOf(TowerType type) {
    return static_cast<TowerType>(type + 1);
}

} // namespace vortland
