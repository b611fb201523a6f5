#pragma once

#include "tools/bake/art/Catalogue.h"

namespace vortland::bake {

/// Renders the frames of every wanted figure, and adds a job for each sheet and each picture outside a sheet.
void planPictures(Bakery& bakery, const Catalogue& catalogue);

} // namespace vortland::bake
