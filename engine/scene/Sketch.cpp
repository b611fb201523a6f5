/*
 * Cuts dots, squares and curves into four-cornered patches as they are added, so that draw() has
 * only to transform the corners and apply the pen's opacity.
 */
#include "engine/scene/Sketch.h"

#include "engine/motion/Actions.h"
#include "engine/render/Canvas.h"

namespace vortland {
namespace {

constexpr int kSidesOfDot = 32;
constexpr float kLineWidth = 2;

} // namespace

void Sketch::addDot(Point centre, float radius, Colour colour) {
    const auto rim = [&](int corner) {
        return Transform::placing(centre, 360.0f * static_cast<float>(corner) / kSidesOfDot)({radius, 0});
    };
    // Each quad joins the centre to three rim corners and so covers two of the 32 sides. The
    // sixteenth ends at corner 32, a full turn, where corner 0 lies.
    for (int corner = 0; corner < kSidesOfDot; corner += 2) {
        patches_.push_back({{centre, rim(corner), rim(corner + 1), rim(corner + 2)}, colour});
    }
}

void Sketch::addPoint(Point centre, float side, Colour colour) {
    const Rect box = Rect::around(centre, {side, side});
    patches_.push_back(
        {{box.origin, {box.right(), box.bottom()}, {box.right(), box.top()}, {box.left(), box.top()}}, colour});
}

void Sketch::addCurve(Point start, Point control1, Point control2, Point end, int segments, Colour colour) {
    Point from = start;
    for (int segment = 1; segment <= segments; ++segment) {
        const float t = static_cast<float>(segment) / static_cast<float>(segments);
        const Point to = pointOnCurve(start, control1, control2, end, t);
        // A piece without length has no direction, and scaling by its distance would give NaN
        // corners.
        if (to == from) continue;
        // The step, turned a quarter and scaled to half the line's width: from (0, 0) to (4, 0) it
        // is (0, 4) * 0.25 = (0, 1).
        const Point aside = Point{from.y - to.y, to.x - from.x} * (kLineWidth / 2 / distance(from, to));
        patches_.push_back({{from - aside, to - aside, to + aside, from + aside}, colour});
        from = to;
    }
}

void Sketch::draw(Canvas& canvas, const Pen& pen) {
    for (const Patch& patch : patches_) {
        Quad quad;
        for (std::size_t i = 0; i < quad.size(); ++i) {
            quad[i] = {pen.toWorld(patch.corners[i]), {}, Ink::of(patch.colour, pen.opacity)};
        }
        canvas.quad(canvas.white(), quad);
    }
}

} // namespace vortland
