#pragma once

#include "Classes/battle/LevelData.h"

namespace vortland {

class BaseMonster;

/// The monster of a spawn entry, at the start of its path. Null for a type code that stands for none.
BaseMonster* createSpawn(const GroupMonster& entry, const Roads& paths);

/// Loads the saurians' pictures and animations if these waves field any; start-up leaves them out.
void prepareSaurians(const std::vector<Wave>& waves);

} // namespace vortland
