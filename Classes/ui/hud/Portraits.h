#pragma once

#include "engine/scene/Gauge.h"

namespace vortland {

/// One of the three large buttons along the HUD's lower edge. Its name is its state: "active" or "inactive".
class Portrait : public Sprite {
public:
    /// `subject` is the middle of its frames' names.
    static Portrait* create(const char* subject) { return make<Portrait>(subject); }
    explicit Portrait(const char* subject);

    bool isActive() const { return name() == "active"; }
    void setActive(bool active);

private:
    const char* subject_;
};

/// The button of a power, under a dial that uncovers it as the power charges. It is active while the power is armed.
class PowerPortrait final : public Portrait {
public:
    static PowerPortrait* create(const char* subject, float chargeTime) {
        return make<PowerPortrait>(subject, chargeTime);
    }
    PowerPortrait(const char* subject, float chargeTime);

    bool isReady() const { return dial_->percentage() == 0; }
    /// Disarms it and starts the charge from nothing.
    void recharge();
    /// It swallows every touch that begins on it, ready or not.
    void onTouched(std::function<void()> action);

private:
    float chargeTime_;
    Gauge* dial_;
};

} // namespace vortland
