#pragma once

#include "tools/bake/art/Catalogue.h"

namespace vortland::bake {

/// Adds a job for the path file of each `<roads>`.
void planRoads(Bakery& bakery, const Catalogue& catalogue);

} // namespace vortland::bake
