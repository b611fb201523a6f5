// The player's side of a battle: build sites, towers, soldiers, projectiles and spells. This header has the two
// rules that they all share: how monsters are found, and how they are hurt.
#pragma once

#include "Classes/battle/GameManager.h"
#include "Classes/battle/monsters/BaseMonster.h"

namespace vortland {

using MonsterTest = bool (*)(const BaseMonster&);

inline bool isAnyMonster(const BaseMonster&) {
    return true;
}

/// Soldiers, arrows and shells reach it.
inline bool isOnGround(const BaseMonster& monster) {
    return monster.getAttackBySoldier();
}

/// Towers may aim at it.
inline bool isInSight(const BaseMonster& monster) {
    return monster.getAttackByTower();
}

inline bool isAlive(const BaseMonster* monster) {
    return monster && monster->getCurrHp() > 0;
}

/// A test for monsters of some sort at `radius` or less from a point.
inline auto within(float radius, Point centre, MonsterTest sort) {
    return [=](const BaseMonster& monster) { return sort(monster) && distance(centre, monster.location()) <= radius; };
}

/// The same without the rim.
inline auto closerThan(float radius, Point centre, MonsterTest sort) {
    return [=](const BaseMonster& monster) { return sort(monster) && distance(centre, monster.location()) < radius; };
}

/// A test for monsters of some sort whose body meets a box on the map.
inline auto touching(Rect box, MonsterTest sort) {
    return [=](const BaseMonster& monster) { return sort(monster) && monster.monsterBody->bounds().meets(box); };
}

/// The earliest-spawned living monster that passes the test, or null.
template <class Test>
BaseMonster* firstMonster(Test passes) {
    for (BaseMonster* monster : GameManager::getInstance()->monsters) {
        if (passes(*monster)) return monster;
    }
    return nullptr;
}

/// Acts on the living monsters that pass the test, in spawn order. The act may kill them, and it spares whatever
/// their deaths leave behind.
template <class Test, class Act>
void forEachMonster(Test passes, Act act) {
    std::vector<Ref<BaseMonster>> chosen;
    for (const Ref<BaseMonster>& monster : GameManager::getInstance()->monsters) {
        if (passes(*monster)) chosen.push_back(monster);
    }
    for (BaseMonster* monster : chosen) act(*monster);
}

struct Search {
    Point from;
    float range; ///< A monster at exactly this distance is out of range.
    MonsterTest sort;
    /// A later monster must beat the best distance so far with its fraction cut off.
    bool inWholePoints = false;
};

struct Pick {
    BaseMonster* monster = nullptr;
    /// How often the search changed its mind, which is a rough measure of a crowd.
    int improvements = 0;
};

/// Of two monsters equally near, the earlier-spawned is picked.
Pick findNearest(const Search& search);

struct Blow {
    float damage = 0;
    bool meetsArmor = false;
    bool drawsBlood = false;
    /// A monster that it kills bursts instead of falling.
    bool explodes = false;
};

/// The hit points left after that damage. Damage never heals.
constexpr float hpAfter(float hp, float damage) {
    return std::max(0.0f, hp - std::max(0.0f, damage));
}

/// Hurts a monster, updates its bar, and kills it when no hit points are left. Returns whether none are.
bool strike(BaseMonster& monster, const Blow& blow);

} // namespace vortland
