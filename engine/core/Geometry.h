// Plane geometry in design points. y points up; angles are in degrees.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace vortland {

constexpr float radians(float angle) {
    return angle * std::numbers::pi_v<float> / 180;
}

constexpr float degrees(float angle) {
    return angle * 180 / std::numbers::pi_v<float>;
}

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
};

inline float distance(Point a, Point b) {
    return (b - a).length();
}

/// Exactly `from` at 0 and exactly `to` at 1.
template <class T>
constexpr T mix(T from, T to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

/// The turn that takes one direction to another, from -180 to 180, positive clockwise like a node's rotation.
inline float clockwiseAngle(Point from, Point to) {
    return degrees(std::atan2(from.y * to.x - from.x * to.y, from.x * to.x + from.y * to.y));
}

struct Size {
    float width = 0;
    float height = 0;

    /// The point at the given fractions of the width and height.
    constexpr Point at(float across, float up) const { return {width * across, height * up}; }
    constexpr Point at(Point fraction) const { return at(fraction.x, fraction.y); }
    constexpr Point centre() const { return at(0.5f, 0.5f); }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

/// Its edges belong to it.
struct Rect {
    Point origin;
    Size size;

    static constexpr Rect around(Point centre, Size size) { return {centre - size.centre(), size}; }

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Point centre() const { return origin + size.centre(); }
    constexpr bool contains(Point p) const {
        return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }
    constexpr bool meets(const Rect& other) const {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// An affine map, given by where it takes the two unit vectors and the origin.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    /// Scales, then turns clockwise, then moves to `position`.
    static Transform placing(Point position, float rotation = 0, Point scale = {1, 1});

    constexpr Point direction(Point v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Point operator()(Point p) const { return direction(p) + origin; }
    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }
    /// The inverse of a map that flattens the plane takes every point far away.
    Transform inverse() const;
    Rect bounds(const Rect& rect) const;
};

/// Not premultiplied.
struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = 255;

    constexpr bool operator==(const Colour&) const = default;
};

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kTransparent{0, 0, 0, 0};

} // namespace vortland
