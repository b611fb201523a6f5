#pragma once

#include "engine/scene/Sprite.h"

namespace vortland {

/// A ware on the shop's counter, centred on this origin. It glows while it is the one to buy.
class ShopIcon final : public Sprite {
public:
    /// `type` is the backpack item's index + 1.
    static ShopIcon* createIcon(int type) { return makeWith<ShopIcon>(&ShopIcon::initIcon, type); }

    /// In this node's space.
    Rect touchArea() const;
    bool isGlowing() const { return glow_->isVisible(); }
    void setGlowing() { glow_->setVisible(true); }
    void setNotGlowing() { glow_->setVisible(false); }

private:
    void initIcon(int type);

    int type_ = 0;
    Sprite* picture_ = nullptr;
    Sprite* glow_ = nullptr;
};

} // namespace vortland
