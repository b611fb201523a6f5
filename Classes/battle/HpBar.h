#pragma once

#include "engine/scene/Gauge.h"

namespace vortland {

/// The bar over a monster or a soldier, in its frame. It starts full.
class HpBar final : public Sprite {
public:
    static HpBar* create() { return make<HpBar>(); }

    float percentage() const { return fill_->percentage(); }
    void showHp(float currHp, float maxHp) { fill_->setPercentage(currHp / maxHp * 100); }

private:
    void init() override {
        setFrame("lifebar_bg_small.png");
        fill_ = addAt(Gauge::create("lifebar_small.png", Gauge::Sweep::rightwards), size().centre());
        fill_->setPercentage(100);
    }

    Gauge* fill_ = nullptr;
};

} // namespace vortland
