// The menus that open round a build site or a tower, as children of the touch layer. Ring has the two-tap rule;
// TowerPanleLayer and the six in TowerRings.h say only what they offer.
#pragma once

#include "engine/scene/Sprite.h"

namespace vortland {

class BaseBuildIcon;
class PlayerStateMenu;

/// The first tap on an icon selects it and shows what it would do. A second tap pays its price and does it.
/// A ring acts once, and is gone when that touch ends.
class Ring : public Sprite {
public:
    /// Grows to full size, and then shows its icons.
    void inAnimation();

protected:
    struct Offer {
        std::function<void()> preview;
        std::function<void()> act;
    };

    Ring();

    virtual void addIcons() = 0;
    void addOffer(BaseBuildIcon* icon, Point position, Offer offer);
    PlayerStateMenu& hud() const;
    bool isUsed() const { return isUsed_; }

    Size ringSize() const { return ringSprite_->size(); }
    /// One of the four diagonal places on the ring; each argument is 1 or -1.
    Point corner(float right, float up) const;

private:
    void onIconTouched(BaseBuildIcon& icon, const Offer& offer);

    Sprite* ringSprite_;
    BaseBuildIcon* selected_ = nullptr;
    bool isUsed_ = false;
};

} // namespace vortland
