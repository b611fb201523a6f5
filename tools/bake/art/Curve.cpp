/*
 * Turns path data and point lists into points, and points back into smooth path data. parseCurves
 * takes commands from a Scanner and hands each segment to addSegment, which flattens Béziers
 * through addCubic, so the queries on a Curve deal with straight pieces alone. splineThrough goes
 * the other way and writes cubic commands.
 */
#include "tools/bake/art/Curve.h"

#include "tools/bake/art/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace vortland::bake {
namespace {

// Sets how finely Béziers are cut, and also how far stations looks to either side for a heading.
constexpr double kLongestPiece = 4;

// A vector of no length gives {1, 0}, so callers get a direction of length 1 even where points
// coincide.
Point unit(Point vector) {
    const double length = vector.length();
    return length > 0 ? vector * (1 / length) : Point{1, 0};
}

class Scanner final {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool isAtEnd() {
        // When only separators are left the search gives npos, which min cuts down to the size. A
        // plus sign is skipped because from_chars does not accept one.
        rest_.remove_prefix(std::min(rest_.size(), rest_.find_first_not_of(" \t\r\n,;+")));
        return rest_.empty();
    }

    /// The next command letter, or `repeated` if numbers come next.
    char command(char repeated) {
        if (isAtEnd() || !std::isalpha(static_cast<unsigned char>(rest_[0]))) return repeated;
        const char letter = rest_[0];
        rest_.remove_prefix(1);
        return letter;
    }

    double number() {
        if (isAtEnd()) throw BadExpression("a number is missing at the end");
        double value = 0;
        // Parsing stops at the first character that cannot belong to the number, so "10-5" reads
        // as 10 and then -5.
        const auto [stop, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc{}) throw BadExpression(fmt::format("expected a number before '{:.20}'", rest_));
        rest_.remove_prefix(static_cast<size_t>(stop - rest_.data()));
        return value;
    }

    // Braces evaluate from left to right, so x is read before y; a call with parentheses would not
    // promise that.
    Point point() { return {number(), number()}; }

private:
    std::string_view rest_;
};

void addCubic(std::vector<Point>& points, Point b, Point c, Point d) {
    const Point a = points.back();
    // Measured along the control points, which is at least as long as the curve: a length of 10
    // gives 1 + 2 = 3 pieces. The loop starts at 1 because the start point is already in the list.
    const int pieces = 1 + static_cast<int>(((b - a).length() + (c - b).length() + (d - c).length()) / kLongestPiece);
    for (int i = 1; i <= pieces; ++i) {
        const double t = static_cast<double>(i) / pieces, s = 1 - t;
        points.push_back(a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t));
    }
}

/// Adds one segment. Returns its last control point, which S and T mirror.
Point addSegment(Curve& curve, char command, Scanner& scanner, Point lastControl) {
    std::vector<Point>& points = curve.points;
    const Point here = points.back();
    const Point base = std::islower(command) ? here : Point{};
    const auto next = [&] { return base + scanner.point(); };
    switch (const int kind = std::toupper(command)) {
    case 'L': return points.emplace_back(next());
    case 'H': return points.emplace_back(Point{base.x + scanner.number(), here.y});
    case 'V': return points.emplace_back(Point{here.x, base.y + scanner.number()});
    case 'Z': curve.isClosed = true; return points.emplace_back(Point{points.front()});
    case 'C':
    case 'S': {
        // S mirrors the last control about the current point. After a straight segment the last
        // control is that point itself, so the mirror falls on it too.
        const Point first = kind == 'C' ? next() : here * 2 - lastControl;
        const Point second = next();
        addCubic(points, first, second, next());
        return second;
    }
    case 'Q':
    case 'T': {
        const Point control = kind == 'Q' ? next() : here * 2 - lastControl;
        const Point end = next();
        // The same quadratic written as a cubic, whose controls lie two thirds of the way from
        // each end to the quadratic's control.
        addCubic(points, (here + control * 2) * (1.0 / 3), (end + control * 2) * (1.0 / 3), end);
        return control;
    }
    default: throw BadExpression(fmt::format("the baker cannot follow the path command '{}'", command));
    }
}

} // namespace

std::vector<Station> Curve::stations(double spacing) const {
    std::vector<double> reached{0};
    for (size_t i = 1; i < points.size(); ++i) reached.push_back(reached.back() + (points[i] - points[i - 1]).length());
    const double length = reached.back();
    if (length == 0) return {};
    const auto pointAt = [&](double distance) {
        if (distance <= 0) return points.front();
        if (distance >= length) return points.back();
        // The first point beyond the distance. The checks above keep i between 1 and the last
        // index, and repeated points are stepped over, so the piece has a length.
        const auto i = static_cast<size_t>(std::ranges::upper_bound(reached, distance) - reached.begin());
        return points[i - 1] + unit(points[i] - points[i - 1]) * (distance - reached[i - 1]);
    };
    // A length of 10 at spacing 4 rounds to 3 steps of 3.33. An open curve then gets 4 stations,
    // both ends included, and a closed one 3, since its end is its start.
    const int steps = std::max(1, static_cast<int>(std::round(length / spacing)));
    std::vector<Station> result;
    for (int i = 0; i < steps + !isClosed; ++i) {
        const double distance = length * i / steps;
        result.push_back(
            {pointAt(distance), unit(pointAt(distance + kLongestPiece) - pointAt(distance - kLongestPiece))});
    }
    return result;
}

// Counts the edges crossed by a ray toward greater x; an odd count means inside. Starting from the
// last point closes an open curve. The uneven comparison counts a shared corner once and skips
// level edges, which would divide by zero. The curve must have a point.
bool Curve::encloses(Point point) const {
    bool isInside = false;
    Point a = points.back();
    for (const Point b : points) {
        if ((a.y > point.y) != (b.y > point.y)) isInside ^= point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y);
        a = b;
    }
    return isInside;
}

std::vector<Point> parsePoints(std::string_view list) {
    std::vector<Point> points;
    for (Scanner scanner(list); !scanner.isAtEnd();) points.push_back(scanner.point());
    return points;
}

std::vector<Curve> parseCurves(std::string_view pathData) {
    std::vector<Curve> curves;
    Point control;
    char command = '?';
    for (Scanner scanner(pathData); !scanner.isAtEnd();) {
        // Numbers right after Z have no command to repeat, so '?' makes addSegment reject them.
        command = scanner.command(std::toupper(command) == 'Z' ? '?' : command);
        if (std::toupper(command) == 'M') {
            // A relative m starts from the end of the previous curve, or from 0 0 if it is the
            // first. Further pairs after it are lines, relative or absolute to match.
            control = scanner.point() + (command == 'm' && !curves.empty() ? curves.back().points.back() : Point{});
            curves.push_back({{control}});
            command = command == 'm' ? 'l' : 'L';
        } else if (curves.empty()) {
            throw BadExpression("a path begins with M");
        } else {
            control = addSegment(curves.back(), command, scanner, control);
        }
    }
    return curves;
}

std::string splineThrough(const std::vector<Point>& points, bool isClosed) {
    const auto count = std::ssize(points);
    if (count < 2) throw BadExpression("a curve needs two points or more");
    const auto at = [&](ptrdiff_t i) {
        return points[isClosed ? (i + count) % count : std::clamp<ptrdiff_t>(i, 0, count - 1)];
    };
    const auto heading = [&](ptrdiff_t i) {
        const Point before = at(i) - at(i - 1), after = at(i + 1) - at(i);
        // Weighting each side by the other's length gives both directions equal say, whatever the
        // lengths. At the end of an open curve one side is zero and the main terms vanish, so the
        // tiny last term supplies the direction.
        return unit(before * after.length() + after * before.length() + (before + after) * 1e-6);
    };
    std::string data = fmt::format("M{:.1f} {:.1f}", points[0].x, points[0].y);
    for (ptrdiff_t i = 0; i < count - !isClosed; ++i) {
        const Point from = at(i), to = at(i + 1);
        const double reach = (to - from).length() / 3;
        const Point b = from + heading(i) * reach, c = to - heading(i + 1) * reach;
        data += fmt::format("C{:.1f} {:.1f} {:.1f} {:.1f} {:.1f} {:.1f}", b.x, b.y, c.x, c.y, to.x, to.y);
    }
    return isClosed ? data + "Z" : data;
}

} // namespace vortland::bake
