#pragma once

// From plain SVG to the package: rendering, trimming, packing, and the PNG and property-list files.

#include "tools/bake/core/Bakery.h"
#include "tools/bake/sheets/Renderer.h"

namespace vortland::bake {

/// A rendered and trimmed frame on its way to a sheet.
struct Cutout {
    /// The frame's box is the artwork's less `bleed` on every side.
    Cutout(std::string name, const Artwork& artwork, double bleed, const Cache& cache);

    Bitmap bitmap() const;

    std::string name;
    Location where;
    double width, height, density; ///< Of the untrimmed box.
    double bleed;
    Area area; ///< The part of the artwork that is kept.
    Bytes compressed;
    std::string digest; ///< Equal for equal pixels.
};

/// Makes `<path>.plist` and its pages. Cutouts from one file share a page if they fit on one.
Job sheetJob(Location where, std::string path, std::vector<Cutout> cutouts, const Cache& cache);

/// Makes a picture that is a file of its own, untrimmed.
Job pictureJob(std::string path, Artwork artwork);

} // namespace vortland::bake
