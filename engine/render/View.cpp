/*
 * Scales the design size by the tighter of the two window ratios, centres it on whole pixels and
 * maps window pixels back to the world.
 */
#include "engine/render/View.h"

#include <algorithm>

namespace vortland {

float View::pixelsPerPoint() const {
    return std::min(window_.width / design_.width, window_.height / design_.height);
}

Rect View::viewport() const {
    const Size size{std::round(design_.width * pixelsPerPoint()), std::round(design_.height * pixelsPerPoint())};
    return {{std::floor((window_.width - size.width) / 2), std::floor((window_.height - size.height) / 2)}, size};
}

Point View::toWorld(Point pixel) const {
    // Flips y, which the window counts downwards and the world upwards.
    return (Point{pixel.x, window_.height - pixel.y} - viewport().origin) / pixelsPerPoint();
}

} // namespace vortland
