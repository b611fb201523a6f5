/*
 * Draws a ring's icons with their highlight and price, and keeps a priced icon's colours in step
 * with the battle's gold, which it compares with the price every frame.
 */
#include "Classes/ui/rings/BuildIcons.h"

#include "Classes/battle/GameManager.h"
#include "Classes/ui/MenuParts.h"
#include "engine/core/Text.h"

namespace vortland {
namespace {

constexpr int kSelectedPicture = 19;
constexpr Colour kPriceColour{255, 153, 0};
constexpr Colour kTooDearColour{102, 102, 102};

// Picture 7 gives main_icons_0007.png, or main_icons_disabled_0007.png when it is too dear.
std::string iconFrame(int picture, bool affordable = true) {
    return filledIn(affordable ? "main_icons_00%02d.png" : "main_icons_disabled_00%02d.png", picture);
}

} // namespace

// The highlight is a child of the picture, so iconSprite_ must stay declared before
// selectedSprite_ in the class.
BaseBuildIcon::BaseBuildIcon(std::string_view frame, std::string_view selectedFrame)
    : iconSprite_(addPicture(*this, frame)),
      selectedSprite_(addPicture(*iconSprite_, selectedFrame, iconSprite_->size().centre())) {
    setNotSelected();
}

BaseBuildIcon::BaseBuildIcon(int type, int price) : BaseBuildIcon(iconFrame(type), iconFrame(kSelectedPicture)) {
    type_ = type;
    money_ = price;
    priceTag_ = addPicture(*this, "price_tag.png", iconSprite_->size().at(0, -0.5f));
    priceLabel_ = priceTag_->addAt(Label::create(std::to_string(price), {.font = kPlainFont, .size = 20}),
                                   priceTag_->size().centre() - Point{0, 2});
    showAffordable(getIsAble());
    // Gold changes without notice to the icon, so it is polled; frames are swapped only when the
    // answer differs from what is drawn.
    eachFrame([this](float) {
        if (getIsAble() != looksAffordable_) showAffordable(getIsAble());
    });
}

// Gold equal to the price is enough. An icon without a price costs 0.
bool BaseBuildIcon::getIsAble() const {
    return money_ <= GameManager::getInstance()->gold;
}

void BaseBuildIcon::showAffordable(bool affordable) {
    looksAffordable_ = affordable;
    iconSprite_->setFrame(iconFrame(type_, affordable));
    selectedSprite_->setFrame(iconFrame(kSelectedPicture, affordable));
    priceTag_->setFrame(affordable ? "price_tag.png" : "price_tag_disabled.png");
    priceLabel_->setColour(affordable ? kPriceColour : kTooDearColour);
}

} // namespace vortland
