#pragma once

// The sources that are neither art nor sound: fonts, JSON data and waves.

#include "tools/bake/core/Bakery.h"

namespace vortland::bake {

/// `fonts.txt`: installed fonts, copied to the package root.
void planFonts(Bakery& bakery);

/// The JSON files under `layouts/`, `particles/` and `texts/`.
void planJson(Bakery& bakery);

/// `*.waves`: a level's wave file for each difficulty mode.
void planWaves(Bakery& bakery);

} // namespace vortland::bake
