#pragma once

#include "tools/bake/art/Catalogue.h"

namespace vortland::bake {

struct Drawing {
    std::string svg; ///< Plain SVG elements, in points from the top-left corner of the figure's box and bleed.
    std::set<std::string> parts; ///< The parts that it has, shown or hidden.
};

/// Expands a frame, with just the definitions that it refers to. The frame need not be one of the figure's own.
Drawing draw(const Catalogue& catalogue, const Figure& figure, const Frame& frame);

/// A view at rest, about its own origin, for cutting into parts: none is hidden, and each has the attributes `part`,
/// `pivotX`, `pivotY` and `hidden`.
Drawing drawMarked(const Catalogue& catalogue, const Figure& figure, size_t view);

/// The SVG of each of the figure's frames. Also checks that its clips move only parts that it has.
std::vector<std::string> drawFrames(const Catalogue& catalogue, const Figure& figure);

} // namespace vortland::bake
