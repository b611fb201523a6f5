#pragma once

#include "tools/bake/audio/Recipe.h"

namespace vortland::bake {

using Generator = std::function<Samples(Dice& dice)>;

/// Reads a `tone`, `noise`, `notes` or `say` line, after its first word.
[[nodiscard]] Step readLayer(std::string_view kind, Words& line);

/// Reads what is done to a ready-made source, and where it goes in the mix.
[[nodiscard]] Step readLayer(const Generator& source, Words& line);

} // namespace vortland::bake
