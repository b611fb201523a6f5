#pragma once

#include "engine/scene/Sprite.h"

namespace vortland {

/// A picture of which only a percentage shows. It starts at 0.
class Gauge final : public Sprite {
public:
    enum class Sweep {
        rightwards, ///< a bar that grows from its left end
        upwards,    ///< a bar that grows from its foot
        clockwise,  ///< a dial that grows from twelve o'clock
        anticlockwise,
    };

    static Gauge* create(std::string_view frameName, Sweep sweep);
    Gauge(SpriteFrame* frame, Sweep sweep) : Sprite(frame), sweep_(sweep) {}

    float percentage() const { return percentage_; }
    /// Clamped to 0 to 100.
    void setPercentage(float percentage);

private:
    void draw(Canvas& canvas, const Pen& pen) override;
    void drawBar(Canvas& canvas, const Pen& pen) const;
    void drawDial(Canvas& canvas, const Pen& pen) const;

    Sweep sweep_;
    float percentage_ = 0;
};

/// An action for a Gauge.
Action fillTo(float seconds, float percentage);

} // namespace vortland
