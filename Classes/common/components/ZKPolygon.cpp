/*
 * Tests whether points, and the corners of whole shapes, lie in a polygon by counting the edges
 * above each point.
 */
#include "Classes/common/components/ZKPolygon.h"

#include <algorithm>

namespace vortland {

bool PolygonHelp::isPointInPolygon(Point point, std::span<const Point> polygon) {
    // A point inside has an odd number of edges above it.
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point from = polygon[i];
        const Point to = polygon[(i + 1) % polygon.size()];
        // Only edges that cross the point's column count, which also keeps vertical ones out of
        // the division below. For (5, 5) in a square from (0, 0) to (10, 10), the top and bottom
        // edges pass, and only the top one lies above, so the point is inside.
        if ((from.x <= point.x) == (to.x <= point.x)) continue;
        if (point.y < from.y + (to.y - from.y) / (to.x - from.x) * (point.x - from.x)) inside = !inside;
    }
    return inside;
}

bool PolygonHelp::isPolygonInPolygon(std::span<const Point> inner, std::span<const Point> outer) {
    return std::ranges::all_of(inner, [outer](Point corner) { return isPointInPolygon(corner, outer); });
}

} // namespace vortland
