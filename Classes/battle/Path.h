#pragma once

#include "engine/core/Geometry.h"

#include <vector>

namespace vortland {

/// Map points in walking order.
using Path = std::vector<Point>;
/// Paths that run side by side.
using RoadPaths = std::vector<Path>;
using Roads = std::vector<RoadPaths>;

} // namespace vortland
