/*
 * Decides where the things in a scene stand. Elements are handled in the order they are given, and
 * each placement may claim a patch of ground that later ones have to respect, so reordering them
 * changes the result. Listed spots are placed without asking whether the ground is free, while
 * strewn ones, and those along a curve that have both room and children, are checked first. At the
 * end the spots are sorted by depth for drawing.
 */
#include "tools/bake/art/Scenery.h"

#include "tools/bake/art/Functions.h"

#include <algorithm>
#include <numbers>

namespace vortland::bake {
namespace {

/// The ground is seen aslant, so a round patch of it is this much less deep than wide.
constexpr double kForeshortening = 0.7;

struct Patch {
    Point centre;
    double radius;

    // Depth is stretched back before measuring. Two patches of radius 10 that are 15 apart overlap
    // side by side, but not one behind the other, where 15 counts as 21.4. Patches that just touch
    // don't overlap.
    bool overlaps(const Patch& other) const {
        const double dx = centre.x - other.centre.x, dy = (centre.y - other.centre.y) / kForeshortening;
        return dx * dx + dy * dy < (radius + other.radius) * (radius + other.radius);
    }
};

bool overlapsAny(const std::vector<Patch>& patches, const Patch& patch) {
    return std::ranges::any_of(patches, [&](const Patch& other) { return other.overlaps(patch); });
}

// An empty list encloses nothing, which is why `addStrewn` asks separately whether `inside` is
// empty.
bool anyEncloses(const std::vector<Curve>& curves, Point point) {
    return std::ranges::any_of(curves, [&](const Curve& curve) { return curve.encloses(point); });
}

class Layout final {
public:
    void add(const Element& element) {
        if (element.is("spots")) return addListed(element);
        if (element.is("along")) return addAlong(element);
        if (element.is("strew")) return addStrewn(element);
        throw Mistake(element.where(), "<scenery> holds only <spots>, <along> and <strew>");
    }

    // A larger y is nearer the front. Spots at the same y keep the order in which they were
    // placed.
    std::vector<Spot> backToFront() && {
        std::ranges::stable_sort(spots_, {}, [](const Spot& spot) { return spot.point.y; });
        return std::move(spots_);
    }

private:
    static Element at(const Element& element, Point point, double index, double angle = 0) {
        return element.with("x", point.x).with("y", point.y).with("i", index).with("angle", angle);
    }

    /// An element without children only keeps its ground open. What was placed by hand is meant to be seen, too.
    void take(Point point, const Element& element) {
        const bool isEmpty = !element.node.first_child();
        if (element.has("room"))
            (isEmpty || element.is("spots") ? open_ : taken_).push_back({point, element.number("room")});
        if (!isEmpty) spots_.push_back({point, element});
    }

    void offer(Point point, const Element& element) {
        // The condition can use the spot's own `x`, `y`, `i` and `angle`. A spot that it turns
        // down claims no ground.
        if (element.flag("where", true)) take(point, element);
    }

    void addListed(const Element& list) {
        int index = 0;
        // Points that are turned down use up their index too, so `i` is the position in the list.
        for (const Point point : list.points("at")) offer(point, at(list, point, index++));
    }

    void addAlong(const Element& along) {
        const double spacing = along.number("every");
        if (spacing <= 0) throw Mistake(along.where(), "'every' must be above 0");
        int index = 0;
        for (const Curve& curve : along.curves("d")) {
            for (const Station& station : curve.stations(spacing)) {
                const double angle = std::atan2(station.heading.y, station.heading.x) * 180 / std::numbers::pi;
                // `aside` is worked out with the position on the curve itself, and only then does
                // the spot get its final position.
                const Point point = station.aside(at(along, station.point, index, angle).number("aside", 0));
                const bool isBlocked = along.has("room") && along.node.first_child() &&
                                       !isFree({point, along.number("room")}, along.number("height", 0));
                if (!isBlocked) offer(point, at(along, point, index, angle));
                // Blocked stations count as well, so a new obstacle doesn't renumber the rest. The
                // index runs on from one curve to the next.
                ++index;
            }
        }
    }

    /// Each try depends only on the seed and its own number, so moving one thing leaves the rest where it was.
    void addStrewn(const Element& strew) {
        const std::vector<double> box = strew.numbers("over", 4);
        const auto inside = strew.has("inside") ? strew.curves("inside") : std::vector<Curve>{};
        const auto outside = strew.has("outside") ? strew.curves("outside") : std::vector<Curve>{};
        const double room = strew.number("room", 0), height = strew.number("height", 0);
        const double tries = strew.number("tries");
        const Value seed = strew.text("seed", "0");
        for (double i = 0; i < tries; ++i) {
            // `tries` is among the arguments, so changing it moves everything, not just the last
            // few.
            const auto random = [&](double axis) { return randomFrom(std::vector<Value>{seed, tries, i, axis}); };
            // The box is left, top, width and height: from 100 and 200 wide, a random .25 gives x
            // = 150.
            const Point point{box[0] + box[2] * random(0), box[1] + box[3] * random(1)};
            // Even with a room of 0, a point inside another patch is refused.
            if (!isFree({point, room}, height)) continue;
            if ((inside.empty() || anyEncloses(inside, point)) && !anyEncloses(outside, point)) {
                offer(point, at(strew, point, i));
            }
        }
    }

    /// Something tall may hide what stands behind it, but not open ground.
    bool isFree(const Patch& foot, double height) const {
        // Moves the foot up the picture by a share of the height. Something 100 tall at y = 300 is
        // tested against open ground at 300, 250 and 200, but against taken ground only at its
        // foot.
        const auto hides = [&](double share) {
            return overlapsAny(open_, {foot.centre - Point{0, height * share}, foot.radius});
        };
        return !overlapsAny(taken_, foot) && !hides(0) && (height == 0 || (!hides(0.5) && !hides(1)));
    }

    std::vector<Spot> spots_;
    std::vector<Patch> taken_;
    std::vector<Patch> open_;
};

} // namespace

bool isScenery(const Element& element) {
    return element.is("scenery") || element.is("spots") || element.is("along") || element.is("strew");
}

std::vector<Spot> layOut(const Element& element, const Templates& templates) {
    // Each call starts with empty ground, so separate calls don't see each other's patches.
    Layout layout;
    if (element.is("scenery")) {
        forEachItem(element, templates, [&](const Element& child) { layout.add(child); });
    } else {
        layout.add(element);
    }
    return std::move(layout).backToFront();
}

} // namespace vortland::bake
