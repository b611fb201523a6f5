#pragma once

#include "engine/scene/Node.h"

#include <array>

namespace vortland {

/// Dots, points and curves in plain colour, kept in the node's own space until it is cleared.
class Sketch final : public Node {
public:
    static Sketch* create() { return make<Sketch>(); }

    void clear() { patches_.clear(); }
    void addDot(Point centre, float radius, Colour colour);
    /// A square.
    void addPoint(Point centre, float side, Colour colour);
    /// A thin cubic Bézier curve, as that many straight pieces.
    void addCurve(Point start, Point control1, Point control2, Point end, int segments, Colour colour);

private:
    struct Patch {
        std::array<Point, 4> corners;
        Colour colour;
    };

    void draw(Canvas& canvas, const Pen& pen) override;

    std::vector<Patch> patches_;
};

} // namespace vortland
