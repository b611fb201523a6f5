// The battle core: the state that the whole game shares, the battle scene and its map, the level scripts, the
// monsters, the animation catalogue and the sound events. Positions are map points unless a comment says otherwise.
#pragma once

#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace vortland {

class BaseMonster;

constexpr int kLevelCount = 13;
constexpr int kModeCount = 3;
constexpr int kBackpackItemCount = 6;

/// The running battle's monsters, gold and lives, and the names under which the chosen save slot is stored.
class GameManager final {
public:
    static GameManager* getInstance();

    /// Chooses a save slot, 1 to 3.
    void setInstance(int slot);
    void eraseAll() { monsters.clear(); }

    /// The key of a level's best result: 0 never won, 1 to 3 stars on mode 0, 4 won on mode 1, 5 won on mode 2.
    std::string levelStarKeyOf(int level) const;
    /// The key of the number owned of a backpack item.
    std::string shopKeyOf(int item) const;

    /// Those alive on the map, in spawn order.
    std::vector<Ref<BaseMonster>> monsters;
    int gold = 0;
    int life = 0;
    int currentLevel = 0;

    int currentSlot = 0;
    std::string slotKey;      ///< 1 when the slot holds a game.
    std::string levelKey;     ///< A pattern that takes a level. Its values are only ever reset.
    std::string levelStarKey; ///< A pattern that takes a level.
    std::string starLeftKey;  ///< Stars not yet spent on upgrades.
    std::string downCountKey; ///< The newest level that the world map has shown.
    std::string newDownKey;   ///< The level after the latest first win.
    std::string starKey;      ///< The sum of all levels' best results.
    std::string shopKey;      ///< A pattern that takes a backpack item.
    std::string gemKey;
};

} // namespace vortland
