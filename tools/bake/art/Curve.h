#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace vortland::bake {

struct Point {
    double x = 0, y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double length() const { return std::sqrt(x * x + y * y); }
};

/// A place on a curve.
struct Station {
    Point point;
    Point heading; ///< Of length 1.

    /// The point so far to the right hand of one who walks the curve; y points down.
    Point aside(double distance) const { return point + Point{-heading.y, heading.x} * distance; }
};

/// One stroke of an SVG path, as short straight pieces.
struct Curve {
    std::vector<Point> points;
    bool isClosed = false; ///< If so, the last point repeats the first.

    /// Evenly spaced places from end to end, as near to `spacing` apart as divides the length.
    std::vector<Station> stations(double spacing) const;

    bool encloses(Point point) const;
};

// These throw BadExpression.

/// "x y, x y, …"
std::vector<Point> parsePoints(std::string_view list);

/// Reads SVG path data, other than arcs.
std::vector<Curve> parseCurves(std::string_view pathData);

/// Path data for a smooth curve through the points.
std::string splineThrough(const std::vector<Point>& points, bool isClosed);

} // namespace vortland::bake
