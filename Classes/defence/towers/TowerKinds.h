#pragma once

#include "Classes/battle/SoundManager.h"

#include <algorithm>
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
    int icon;        ///< The number of the picture under which the rings offer it.
    void (*playReady)() = nullptr;
};

/// Indexed by `TowerType`.
// clang-format off
inline constexpr auto kTowerKinds = std::to_array<TowerKind>({
    //               level scope build update damage interval icon
    {kTowerArcher1,     1,  160,   70,  100,    8,   1.0f,   1, SoundManager::playArcherReady},
    {kTowerArcher2,     2,  200,  170,  150,   12,   1.0f,   5, SoundManager::playArcher2Ready},
    {kTowerArcher3,     3,  240,  320,  230,   16,   1.0f,   5, SoundManager::playArcher3Ready},
    {kTowerCrossbow,    0,  200,  550,    0,   24,   0.5f,  25, SoundManager::playCrossbowReady},
    {kTowerTotem,       0,  200,  550,    0,   24,   1.0f,  26, SoundManager::playTotemReady},
    {kTowerArtillery1,  1,  160,  120,  150,   20,   3.0f,   4, SoundManager::playArtilleryReady},
    {kTowerArtillery2,  2,  180,  270,  150,   30,   3.0f,   5, SoundManager::playArtillery2Ready},
    {kTowerArtillery3,  3,  200,  320,  230,   40,   3.0f,   5, SoundManager::playArtillery3Ready},
    {kTowerEarthquake,  0,  220,  550,    0,   60,   2.5f,  27, SoundManager::playEarthquakeReady},
    {kTowerMechs,       0,  200,  550,    0,   30,   1.5f,  28, SoundManager::playMechReady},
    {kTowerBarracks1,   1,  160,  100,  100,    3,   1.0f,   2, SoundManager::playBarrackReady},
    {kTowerBarracks2,   2,  160,  200,  100,    6,   1.0f,   5, SoundManager::playBarrack2Ready},
    {kTowerBarracks3,   3,  160,  300,  230,    9,   1.0f,   5, SoundManager::playBarrack3Ready},
    {kTowerAssassins,   4,  160,  530,  230,   14,   1.0f,  24},
    {kTowerTemplars,    5,  160,  530,  230,   20,   1.0f,  23},
    {kTowerMage1,       1,  160,  100,  160,   15,   2.0f,   3, SoundManager::playMageTowerReady},
    {kTowerMage2,       2,  180,  260,  240,   30,   2.0f,   5, SoundManager::playMageTower2Ready},
    {kTowerMage3,       3,  250,  500,  230,   60,   2.0f,   5, SoundManager::playMageTower3Ready},
    {kTowerArchMage,    4,  220,  730,    0,   80,   2.0f,  22, SoundManager::playArchmageReady},
    {kTowerNecromancer, 5,  220,  730,    0,   80,   2.0f,  21, SoundManager::playNecTowerReady},
});
// clang-format on

constexpr const TowerKind& towerKind(TowerType type) {
    return kTowerKinds[type];
}

enum class Grade { first, second, third, branch };

constexpr int kTypesPerLine = 5;

constexpr Grade gradeOf(TowerType type) {
    return static_cast<Grade>(std::min(type % kTypesPerLine, static_cast<int>(Grade::branch)));
}

/// What a tower of the first or second grade is upgraded to.
constexpr TowerType nextLevelOf(TowerType type) {
    return static_cast<TowerType>(type + 1);
}

/// What the five towers of a line have in common.
struct TowerLine {
    std::string_view plateFrame;
    std::string_view constructionFrame;
    std::array<TowerType, 2> branches;
};

inline constexpr auto kTowerLines = std::to_array<TowerLine>({
    {"terrain_archer_0004.png", "tower_constructing_0004.png", {kTowerCrossbow, kTowerTotem}},
    {"terrain_artillery_0004.png", "tower_constructing_0001.png", {kTowerEarthquake, kTowerMechs}},
    {"terrain_barrack_0004.png", "tower_constructing_0002.png", {kTowerAssassins, kTowerTemplars}},
    {"terrain_mage_0004.png", "tower_constructing_0003.png", {kTowerNecromancer, kTowerArchMage}},
});

constexpr const TowerLine& lineOf(TowerType type) {
    return kTowerLines[type / kTypesPerLine];
}

/// What a tower above the first grade has grown from.
constexpr TowerType previousOf(TowerType type) {
    return static_cast<TowerType>(type - type % kTypesPerLine + static_cast<int>(gradeOf(type)) - 1);
}

/// What it costs to build this type, or to grow into it.
constexpr int priceOf(TowerType type) {
    return gradeOf(type) == Grade::first ? towerKind(type).buildMoney : towerKind(previousOf(type)).updateMoney;
}

/// Whether the rings offer this type on that level. Each of levels 1 to 4 unlocks one more step of every line.
constexpr bool isUnlocked(TowerType type, int level) {
    const int step = static_cast<int>(gradeOf(type)) + (type == lineOf(type).branches[1] ? 1 : 0);
    return level >= step;
}

} // namespace vortland
