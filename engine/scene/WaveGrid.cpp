#include "engine/scene/WaveGrid.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace vortland {
namespace {

/// From crest to crest along either axis, in points.
constexpr float kWavelength = 320;
/// The sheet is seen from this far in front of the screen, and from above and to the side, so that even its middle
/// visibly moves when it rises.
constexpr float kEyeDistance = 900;
constexpr Point kEyeAside{-130, 130};
/// The sheet grows in steps, so that moving children seldom need a new texture.
constexpr float kSheetStep = 32;

struct Extent {
    Point low{INFINITY, INFINITY};
    Point high{-INFINITY, -INFINITY};

    void cover(const Node& node, const Transform& toWorld) {
        if (node.size() != Size{}) {
            const Rect box = toWorld.bounds({{}, node.size()});
            low = {std::min(low.x, box.left()), std::min(low.y, box.bottom())};
            high = {std::max(high.x, box.right()), std::max(high.y, box.top())};
        }
        for (const Ref<Node>& child : node.children()) {
            if (child->isVisible()) cover(*child, toWorld * child->toParent());
        }
    }
};

} // namespace

Action WaveGrid::waves(float seconds, int cells, int count, float amplitude) {
    return tween(
        seconds, [](Node& node) { return static_cast<WaveGrid&>(node).phase_; },
        [=](Node& node, float firstPhase, float t) {
            auto& grid = static_cast<WaveGrid&>(node);
            grid.cells_ = std::max(cells, 1);
            grid.amplitude_ = t < 1 ? amplitude : 0;
            grid.phase_ = std::fmod(firstPhase + t * static_cast<float>(count), 1.0f);
        });
}

void WaveGrid::drawTree(Canvas& canvas, const Pen& pen) {
    Extent extent;
    if (amplitude_ != 0) extent.cover(*this, pen.toWorld);
    if (!(extent.low.x < extent.high.x && extent.low.y < extent.high.y)) return Node::drawTree(canvas, pen);

    // A clear margin keeps the children's edges smooth.
    const Point corner{std::floor(extent.low.x) - 1, std::floor(extent.low.y) - 1};
    const Point span = extent.high - corner + Point{1, 1};
    const Size size{std::ceil(span.x / kSheetStep) * kSheetStep, std::ceil(span.y / kSheetStep) * kSheetStep};
    const float density = std::ceil(director().view().pixelsPerPoint());
    if (!sheet_ || sheet_->pixelSize() != size * density) sheet_ = Texture::target(size, density);

    const Rect area{corner, size};
    canvas.drawInto(*sheet_, area, [&] { Node::drawTree(canvas, pen); });
    drawSheet(canvas, area);
}

void WaveGrid::drawSheet(Canvas& canvas, const Rect& area) const {
    const auto vertex = [&](int column, int row) {
        const Point share = Point{static_cast<float>(column), static_cast<float>(row)} / static_cast<float>(cells_);
        return Vertex{displaced(area.origin + area.size.at(share)), {share.x, 1 - share.y}, {}};
    };
    for (int row = 0; row < cells_; ++row) {
        for (int column = 0; column < cells_; ++column) {
            canvas.quad(*sheet_, {vertex(column, row), vertex(column + 1, row), vertex(column + 1, row + 1),
                                  vertex(column, row + 1)});
        }
    }
}

Point WaveGrid::displaced(Point point) const {
    const float height = amplitude_ * std::sin(radians(360 * (phase_ + (point.x + point.y) / kWavelength)));
    return point + (point - screenSize().centre() - kEyeAside) * (height / kEyeDistance);
}

} // namespace vortland
