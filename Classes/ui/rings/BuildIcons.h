#pragma once

#include "engine/scene/Sprite.h"

namespace vortland {

class Label;

/// A choice on a ring, drawn around its position. It is grey while the battle's gold is below its price.
class BaseBuildIcon : public Sprite {
public:
    /// `type` is the number of its picture.
    static BaseBuildIcon* createIcon(int type, int price) { return make<BaseBuildIcon>(type, price); }
    BaseBuildIcon(int type, int price);

    int getType() const { return type_; }
    int getMoney() const { return money_; }
    /// Whether the gold of this very moment is enough.
    bool getIsAble() const;
    bool getIsSelected() const { return selectedSprite_->isVisible(); }
    void setSelected() { selectedSprite_->setVisible(true); }
    void setNotSelected() { selectedSprite_->setVisible(false); }
    bool isUnder(const Touch& touch) const { return iconSprite_->containsWorldPoint(touch.location); }

protected:
    /// An icon without a price.
    BaseBuildIcon(std::string_view frame, std::string_view selectedFrame);

private:
    void showAffordable(bool affordable);

    int type_ = 0;
    int money_ = 0;
    bool looksAffordable_ = true;
    Sprite* iconSprite_;
    Sprite* selectedSprite_;
    Sprite* priceTag_ = nullptr;
    Label* priceLabel_ = nullptr;
};

class SellIcon final : public BaseBuildIcon {
public:
    static SellIcon* create() { return make<SellIcon>(); }
    SellIcon() : BaseBuildIcon("ico_sell_0001.png", "ico_sell_0002.png") {}
};

} // namespace vortland
