#pragma once

#include "tools/bake/core/Bakery.h"

namespace vortland::bake {

struct PreviewSettings {
    std::string patterns; ///< Shell patterns for the pictures' names, with commas between them.
    size_t every = 1;
    double zoom = 0; ///< Pixels per point; 0 leaves it to the baker.
    std::string background = "#b9ad96";
};

/// Draws a labelled contact sheet. Mistakes in files that have no part in it are only warned of.
void writePreview(Bakery& bakery, const PreviewSettings& settings, const std::filesystem::path& out);

} // namespace vortland::bake
