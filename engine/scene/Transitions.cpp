/*
 * Runs two scene changes. The fade lays a coloured veil over both scenes and swaps them behind it.
 * The page turn draws the outgoing scene into a texture each frame, then wraps that picture round
 * a cylinder above the incoming scene. Curl holds the geometry: it cuts the page into strips
 * parallel to the fold and moves their corners to where the rolled paper is seen.
 */
#include "engine/scene/Transitions.h"

#include "engine/motion/Actions.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace vortland {
namespace {

/// The page rolls round a cylinder of this radius, whose axis lies across this unit vector.
constexpr float kRadius = 56;
constexpr Point kAcross{0.936f, -0.352f};
// The length of paper on a quarter of the cylinder, about 88 points.
constexpr float kQuarterTurn = radians(90) * kRadius;
constexpr int kStripsInQuarter = 8;
constexpr float kFar = 1e5f;
constexpr Colour kPaper{255, 250, 240, 215};
constexpr Colour kShadow{10, 20, 50};

float across(Point point) {
    return point.x * kAcross.x + point.y * kAcross.y;
}

/// A page whose fold has reached a certain line. Distances are measured on the flat page, from the fold outwards.
struct Curl {
    Canvas& canvas;
    Size page;
    float fold;

    float beyondFold(Point point) const { return across(point) - fold; }

    // Where a point of the flat page is seen from the front. Paper before the fold stays put, the
    // half turn follows a sine, and the rest lies flat again and runs back. At 88 points past the
    // fold it is seen 56 past it, at 176 on the fold line, and at 276 about 100 before it.
    Point rolled(Point point) const {
        const float flat = beyondFold(point);
        if (flat <= 0) return point;
        const float seen = flat < 2 * kQuarterTurn ? kRadius * std::sin(flat / kRadius) : 2 * kQuarterTurn - flat;
        return point + kAcross * (seen - flat);
    }

    /// The part of a convex outline on one side of a line; `side` is 1 for beyond it and -1 for before it.
    std::vector<Point> cut(const std::vector<Point>& outline, float line, float side) const {
        std::vector<Point> kept;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Point from = outline[i];
            const Point to = outline[(i + 1) % outline.size()];
            const float a = (beyondFold(from) - line) * side;
            const float b = (beyondFold(to) - line) * side;
            if (a >= 0) kept.push_back(from);
            // The two ends lie on different sides, so a - b cannot be zero: a = 3 and b = -1 cut
            // the edge at 3/4 of its length.
            if ((a >= 0) != (b >= 0)) kept.push_back(mix(from, to, a / (a - b)));
        }
        return kept;
    }

    // Fills the page between two distances from the fold, as a fan of triangles from the first
    // corner. Each triangle is a quad with its last corner repeated, and a strip that misses the
    // page draws nothing.
    template <class MakeVertex>
    void fill(Texture& texture, float from, float to, MakeVertex vertex) const {
        const auto strip = cut(cut({{}, page.at(1, 0), page.at(1, 1), page.at(0, 1)}, from, 1), to, -1);
        for (std::size_t i = 2; i < strip.size(); ++i) {
            canvas.quad(texture, {vertex(strip[0]), vertex(strip[i - 1]), vertex(strip[i]), vertex(strip[i])});
        }
    }

    /// Draws a quarter of the roll and the flat part that joins it: the front's, or the back's.
    void paint(Texture& texture, bool back, Colour colour) const {
        const auto vertex = [&](Point point) {
            const float turn = std::clamp(beyondFold(point), 0.0f, 2 * kQuarterTurn) / kRadius;
            // Light falls from 1 on flat paper to 0.6 after a quarter turn, where the paper stands
            // on edge, and is back at 1 on the turned flap.
            const float light = 0.6f + 0.4f * std::abs(std::cos(turn));
            const auto lit = [light](std::uint8_t value) { return static_cast<std::uint8_t>(value * light); };
            return Vertex{rolled(point),
                          {point.x / page.width, 1 - point.y / page.height},
                          Ink::of({lit(colour.red), lit(colour.green), lit(colour.blue), colour.alpha})};
        };
        back ? fill(texture, 2 * kQuarterTurn, kFar, vertex) : fill(texture, -kFar, 0, vertex);
        const float width = kQuarterTurn / kStripsInQuarter;
        // A quad's sides are straight, so the curve is drawn as eight strips of about 11 points.
        for (int strip = 0; strip < kStripsInQuarter; ++strip) {
            const float from = (back ? kQuarterTurn : 0) + width * static_cast<float>(strip);
            fill(texture, from, from + width, vertex);
        }
    }

    // A shadow on the scene beneath, strongest at the fold and gone 168 points beyond it. It uses
    // unrolled points, since that scene lies flat.
    void shadeBelow(float strength) const {
        const float reach = 3 * kRadius;
        fill(canvas.white(), 0, reach, [&](Point point) {
            return Vertex{point, {}, Ink::of(kShadow, strength * std::max(0.0f, 1 - beyondFold(point) / reach))};
        });
    }

    void shadeUnderFlap() const {
        fill(canvas.white(), 2 * kQuarterTurn, kFar, [&](Point point) {
            // The flap's own outline, moved 12 points further back, so that a rim of shadow shows
            // past its edge.
            return Vertex{rolled(point) - kAcross * 12, {}, Ink::of(kShadow, 0.2f)};
        });
    }
};

} // namespace

void FadeTransition::entered() {
    // The incoming scene is drawn over the outgoing one, so it has to stay hidden until the veil
    // covers them.
    incoming()->setVisible(false);
    ColourLayer* veil = add(ColourLayer::create(through_));
    veil->setOpacity(0);
    const auto swapScenes = [this] {
        outgoing()->setVisible(false);
        incoming()->setVisible(true);
    };
    veil->run(sequence(fadeIn(seconds_ / 2), call(swapScenes), fadeOut(seconds_ / 2), call([this] { finish(); })));
}

void PageTurnTransition::entered() {
    page_ = Texture::target(size(), director().view().pixelsPerPoint());
    run(sequence(tween(seconds_, [this](Node&, float t) { progress_ = ease::sineInOut(t); }),
                 call([this] { finish(); })));
}

void PageTurnTransition::drawTree(Canvas& canvas, const Pen& pen) {
    canvas.drawInto(*page_, {{}, size()}, [&] { outgoing()->visit(canvas, pen); });
    incoming()->visit(canvas, pen);

    // The fold runs from the lower right corner to one radius past the upper left one. On a 960 by
    // 640 screen that is from about 899 to -281; the roll then reaches only to -225, the upper
    // left corner itself, so no paper is left in view.
    const Curl curl{canvas, size(), mix(across(size().at(1, 0)), across(size().at(0, 1)) - kRadius, progress_)};
    // Full strength until 7/8 of the way, then down to nothing, so that the shadow does not vanish
    // at a stroke when the transition ends.
    curl.shadeBelow(0.7f * std::min(1.0f, 8 * (1 - progress_)));
    // Painted from the bottom up: the flap's shadow must fall on the front, and the flap must
    // cover both.
    curl.paint(*page_, false, kWhite);
    curl.shadeUnderFlap();
    // The picture shows faintly through the back of the paper.
    curl.paint(*page_, true, kWhite);
    curl.paint(canvas.white(), true, kPaper);
}

} // namespace vortland
