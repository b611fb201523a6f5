#pragma once

#include "tools/bake/core/Mistake.h"
#include "tools/bake/sheets/Bitmap.h"

namespace vortland::bake {

/// Plain SVG elements and the box, in points, through which they are seen.
struct Artwork {
    Location where;
    std::string svg;
    double width = 0, height = 0, density = 0;

    /// A whole SVG document. It says all that there is to say about the pixels.
    std::string document() const;
};

Bitmap render(const Artwork& artwork);

/// Appends text so that it can stand in an XML attribute or element.
void appendEscaped(std::string& xml, std::string_view text);

} // namespace vortland::bake
