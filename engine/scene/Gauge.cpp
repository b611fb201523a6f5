/*
 * Draws the part of a sprite that a percentage uncovers. A full gauge is left to Sprite and an
 * empty one draws nothing. In between, a bar is one shortened rectangle, and a dial is a fan of
 * triangles around a centre, cut at the corners of the picture.
 */
#include "engine/scene/Gauge.h"

#include "engine/assets/Assets.h"
#include "engine/render/Canvas.h"

#include <algorithm>
#include <limits>

namespace vortland {
namespace {

/// Where a ray from `centre`, `angle` degrees clockwise from straight up, leaves the box.
Point edgePoint(const Rect& box, Point centre, float angle) {
    const Point ray{std::sin(radians(angle)), std::cos(radians(angle))};
    const auto reach = [](float direction, float toLow, float toHigh) {
        return direction == 0 ? std::numeric_limits<float>::max() : (direction < 0 ? toLow : toHigh) / direction;
    };
    // The nearer side ends the ray. From the middle of a box 100 wide and 50 high, angle 0 never
    // meets the left or right side and reaches the top after 25.
    return centre + ray * std::min(reach(ray.x, box.left() - centre.x, box.right() - centre.x),
                                   reach(ray.y, box.bottom() - centre.y, box.top() - centre.y));
}

} // namespace

Gauge* Gauge::create(std::string_view frameName, Sweep sweep) {
    return make<Gauge>(assets().frame(frameName), sweep);
}

void Gauge::setPercentage(float percentage) {
    // Written so that a value which is not a number becomes 0.
    percentage_ = percentage > 0 ? std::min(percentage, 100.0f) : 0;
}

void Gauge::draw(Canvas& canvas, const Pen& pen) {
    if (percentage_ == 100) return Sprite::draw(canvas, pen);
    if (percentage_ == 0 || frame()->isBlank()) return;
    if (sweep_ == Sweep::rightwards || sweep_ == Sweep::upwards) return drawBar(canvas, pen);
    drawDial(canvas, pen);
}

void Gauge::drawBar(Canvas& canvas, const Pen& pen) const {
    Rect box = frame()->box;
    Rect region = frame()->region;
    const bool upwards = sweep_ == Sweep::upwards;
    const auto length = upwards ? &Size::height : &Size::width;
    const float margin = upwards ? box.bottom() : box.left();
    // The percentage is of the untrimmed size. With a width of 100 and a box from 10 to 90, 30
    // percent shows (30 - 10) / 80, a quarter of the box, and up to 10 percent nothing shows.
    const float shown = std::clamp((size().*length * percentage_ / 100 - margin) / box.size.*length, 0.0f, 1.0f);
    box.size.*length *= shown;
    region.size.*length *= shown;
    canvas.rectangle(*frame()->texture, pen.toWorld, box, region, Ink::of(colour(), pen.opacity));
}

void Gauge::drawDial(Canvas& canvas, const Pen& pen) const {
    const Rect box = frame()->box;
    // The rays must start inside the box, so a box trimmed clear of the middle uses its own
    // centre.
    const Point centre = box.contains(size().centre()) ? size().centre() : box.centre();
    const Ink ink = Ink::of(colour(), pen.opacity);
    const auto vertex = [&](Point point) { return Vertex{pen.toWorld(point), frame()->texturePoint(point), ink}; };
    const auto angleOf = [&](float x, float y) {
        return std::fmod(clockwiseAngle({0, 1}, Point{x, y} - centre) + 360, 360.0f);
    };

    const float swept = 360 * percentage_ / 100;
    // Both dials are filled clockwise: 25 percent anticlockwise goes from 270 to 360.
    float from = sweep_ == Sweep::clockwise ? 0 : 360 - swept;
    const float end = from + swept;
    // One triangle up to each corner that the arc passes, and one to its end. Half of a square
    // dial has arcs to 45, 135 and 180, and the other corners are skipped.
    for (const float corner : {angleOf(box.right(), box.top()), angleOf(box.right(), box.bottom()),
                               angleOf(box.left(), box.bottom()), angleOf(box.left(), box.top()), 360.0f}) {
        const float to = std::min(corner, end);
        if (to <= from) continue;
        const Vertex last = vertex(edgePoint(box, centre, to));
        // A triangle, sent as a quad with its last corner doubled.
        canvas.quad(*frame()->texture, {vertex(centre), vertex(edgePoint(box, centre, from)), last, last});
        from = to;
    }
}

Action fillTo(float seconds, float percentage) {
    return tween(
        seconds, [](Node& node) { return static_cast<Gauge&>(node).percentage(); },
        [percentage](Node& node, float from, float t) {
            static_cast<Gauge&>(node).setPercentage(mix(from, percentage, t));
        });
}

} // namespace vortland
