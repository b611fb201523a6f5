/*
 * Builds, inverts and measures affine maps held as two axes and an origin.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace vortland {

Transform Transform::placing(Point position, float rotation, Point scale) {
    if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(radians(rotation));
    const float sine = std::sin(radians(rotation));
    // At 90 degrees the x axis becomes (0, -1): right turns to down, which is clockwise with y up.
    return {Point{cosine, -sine} * scale.x, Point{sine, cosine} * scale.y, position};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = 1e9f;
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (area == 0) return {{0, 0}, {0, 0}, {kFarAway, kFarAway}};
    Transform result{Point{yAxis.y, -xAxis.y} / area, Point{-yAxis.x, xAxis.x} / area, {}};
    // Needs the inverted axes in place, as it sends the old origin through them.
    result.origin = -result.direction(origin);
    return result;
}

Rect Transform::bounds(const Rect& rect) const {
    const Point corner = (*this)(rect.origin);
    const Point across = xAxis * rect.size.width;
    const Point up = yAxis * rect.size.height;
    // Negative parts of either edge pull the lowest corner away from `corner`: edges (-3, 0) and
    // (0, 2) move it by (-3, 0), and the size is 3 by 2.
    const Point toLowest{std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                         std::min(across.y, 0.0f) + std::min(up.y, 0.0f)};
    return {corner + toLowest, {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

} // namespace vortland
