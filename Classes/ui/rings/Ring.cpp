/*
 * Opens a ring, places its icons and applies the two-tap rule to them. inAnimation() grows the
 * ring and then calls addIcons(), through which a subclass hands its choices to addOffer().
 */
#include "Classes/ui/rings/Ring.h"

#include "Classes/battle/BaseMap.h"
#include "Classes/battle/GameManager.h"
#include "Classes/battle/SoundManager.h"
#include "Classes/ui/rings/BuildIcons.h"
#include "engine/motion/Actions.h"

namespace vortland {

Ring::Ring() : ringSprite_(add(Sprite::fromFrame("gui_ring.png"))) {
    ringSprite_->setScale(0.5f);
}

void Ring::inAnimation() {
    SoundManager::playTowerMenu();
    ringSprite_->run(sequence(scaleTo(0.1f, 1), call([this] { addIcons(); })));
}

PlayerStateMenu& Ring::hud() const {
    return *BaseMap::around(*this).playerStateMenu;
}

// A ring of 160 by 120 puts corner(1, -1) at (60, -60): 20 + 40 across and 30 + 30 down.
Point Ring::corner(float right, float up) const {
    return {right * (20 + ringSize().width / 4), up * (30 + ringSize().height / 4)};
}

void Ring::addOffer(BaseBuildIcon* icon, Point position, Offer offer) {
    const auto began = [this, icon, offer = std::move(offer)](const Touch& touch) {
        if (!icon->isUnder(touch)) return false;
        // A used ring still claims touches on its icons, but they do nothing more.
        if (!isUsed_) onIconTouched(*icon, offer);
        return true;
    };
    const auto finish = [this](const Touch&) {
        // Removal waits for the end of the touch, as the icon whose listener is handling it goes
        // with the ring.
        if (isUsed_) remove();
    };
    addAt(icon, position)->listenToTouches({.swallows = true, .began = began, .ended = finish, .cancelled = finish});
}

void Ring::onIconTouched(BaseBuildIcon& icon, const Offer& offer) {
    if (!icon.getIsSelected()) {
        if (selected_) selected_->setNotSelected();
        selected_ = &icon;
        icon.setSelected();
        offer.preview();
    } else if (icon.getIsAble()) {
        // Set before the purchase, so a second finger cannot pay again. Tapping a selected icon
        // that is too dear changes nothing.
        isUsed_ = true;
        setVisible(false);
        GameManager::getInstance()->gold -= icon.getMoney();
        offer.act();
    }
}

} // namespace vortland
