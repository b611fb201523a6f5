// The two files of a battle. Both readers are safe on any text, and what they accept can be played.
#pragma once

#include "Classes/battle/Path.h"
#include "engine/core/Result.h"

#include <string_view>

namespace vortland {

/// One spawn entry.
struct GroupMonster {
    int type = 0; ///< A spawn type code, which is not a `MonsterName`.
    int road = 0;
    int path = 0;
};

/// The entries that spawn in the same second.
using Group = std::vector<GroupMonster>;
using Wave = std::vector<Group>;

struct LevelData {
    int startGold = 0;
    int startLife = 0;
    /// Only those that are played; there is at least one.
    std::vector<Wave> waves;
};

/// Reads a path file, and converts its points to map points.
Result<Roads> parsePaths(std::string_view xml);

/// Reads a monster file, whose entries must all name one of `paths`.
Result<LevelData> parseLevelData(std::string_view xml, const Roads& paths);

} // namespace vortland
