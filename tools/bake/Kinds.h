#pragma once

#include "tools/bake/core/Bakery.h"

namespace vortland::bake {

/// Adds the jobs of every kind of source.
void planEverything(Bakery& bakery);

} // namespace vortland::bake
