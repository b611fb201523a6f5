#pragma once

#include "engine/scene/Sprite.h"

namespace vortland {

/// An ellipse round its position, put together from a picture of its upper-left quarter.
class Ellipse : public Sprite {
public:
    explicit Ellipse(std::string_view quarterFrame) {
        constexpr float kWidening = 1.25f;
        for (const Point anchor : {Point{1, 0}, Point{0, 0}, Point{0, 1}, Point{1, 1}}) {
            Sprite* quarter = add(Sprite::fromFrame(quarterFrame));
            quarter->setAnchor(anchor);
            quarter->setScale(kWidening, 1);
            quarter->setFlippedX(anchor.x == 0);
            quarter->setFlippedY(anchor.y == 1);
        }
    }
};

/// Shows a tower's range.
class Circle final : public Ellipse {
public:
    static constexpr float kUnscaledRange = 160;

    static Circle* create(float range = kUnscaledRange) { return make<Circle>(range); }
    explicit Circle(float range) : Ellipse("range_circle.png") { setScale(range / kUnscaledRange); }
};

/// Shows where a rally point may go.
class RallyCircle final : public Ellipse {
public:
    static RallyCircle* create() { return make<RallyCircle>(); }
    RallyCircle() : Ellipse("rally_circle.png") {}
};

} // namespace vortland
