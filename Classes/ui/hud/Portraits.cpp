/*
 * Shows a portrait's state through its frame, and lays over a power's portrait a dial that runs
 * from 100 down to 0 as it charges.
 */
#include "Classes/ui/hud/Portraits.h"

#include "engine/core/Text.h"

namespace vortland {

// Keeps the pointer and not a copy, so the text must outlive the portrait, as a literal does.
Portrait::Portrait(const char* subject) : subject_(subject) {
    setAnchor({0, 0});
    setActive(false);
}

void Portrait::setActive(bool active) {
    setName(active ? "active" : "inactive");
    setFrame(filledIn("power_portrait_%s_%04d.png", subject_, active ? 2 : 1));
}

PowerPortrait::PowerPortrait(const char* subject, float chargeTime)
    : Portrait(subject), chargeTime_(chargeTime),
      dial_(add(Gauge::create("power_loading.png", Gauge::Sweep::anticlockwise))) {
    dial_->setAnchor({0, 0});
    // Full with nothing running, so the power is not ready until a first recharge() has run out.
    dial_->setPercentage(100);
}

void PowerPortrait::recharge() {
    setActive(false);
    dial_->setPercentage(100);
    // A charge under way is stopped, or two would drive the dial.
    dial_->stopActions();
    dial_->run(fillTo(chargeTime_, 0));
}

void PowerPortrait::onTouched(std::function<void()> action) {
    const auto began = [this, action = std::move(action)](const Touch& touch) {
        if (!containsWorldPoint(touch.location)) return false;
        action();
        return true;
    };
    listenToTouches({.swallows = true, .began = began});
}

} // namespace vortland
