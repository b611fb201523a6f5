// The level scripts. LevelPlans has the table of what every level loads and lays out; Levels.h has the classes,
// which add scenery and events.
#pragma once

#include "engine/core/Geometry.h"

#include <string_view>
#include <vector>

namespace vortland {

struct SitePlan {
    int id;
    Point position;
    int z;
};

struct LevelPlan {
    std::vector<std::string_view> sheets;
    void (*playMusic)();
    std::vector<Point> flags;
    int siteArt = 1; ///< 1 desert, 2 jungle, 3 cavern.
    std::vector<SitePlan> sites;
};

/// For levels 0 to 13.
const LevelPlan& levelPlan(int level);

} // namespace vortland
