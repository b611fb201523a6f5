#pragma once

// Figures that the engine animates by bones: cut into parts, packed into an atlas, their clips sampled into keys.

#include "tools/bake/art/Catalogue.h"

namespace vortland::bake {

void planSkeletons(Bakery& bakery, const Catalogue& catalogue);

} // namespace vortland::bake
