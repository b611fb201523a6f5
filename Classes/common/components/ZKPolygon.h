#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <span>
#include <vector>

namespace vortland {

struct PolygonHelp {
    /// Left and bottom edges belong to the polygon, right and top edges don't.
    static bool isPointInPolygon(Point point, std::span<const Point> polygon);
    /// Whether every corner of `inner` lies in `outer`.
    static bool isPolygonInPolygon(std::span<const Point> inner, std::span<const Point> outer);
};

/// A shape that things are dragged onto.
class ZKPolygon : public Object {
public:
    static ZKPolygon* create(std::vector<Point> points) { return make<ZKPolygon>(std::move(points)); }
    explicit ZKPolygon(std::vector<Point> points) : points_(std::move(points)) {}

    const std::vector<Point>& getPolygonPoits() const { return points_; }
    bool containsPoint(Point point) const { return PolygonHelp::isPointInPolygon(point, points_); }
    /// Always 0: a drop is judged by containsPoint alone.
    static float distanceToPoint(Point) { return 0; }

protected:
    ZKPolygon() = default;

    std::vector<Point> points_;
};

class ZKRect final : public ZKPolygon {
public:
    static ZKRect* create(const Rect& rect) { return make<ZKRect>(rect); }
    explicit ZKRect(const Rect& rect) { initData(rect); }

    void initData(const Rect& rect) {
        points_ = {rect.origin, {rect.right(), rect.bottom()}, {rect.right(), rect.top()}, {rect.left(), rect.top()}};
    }
};

} // namespace vortland
