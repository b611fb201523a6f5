/*
 * Draws one shop ware as a picture with a switchable glow of double scale over it.
 */
#include "Classes/ui/shop/ShopIcon.h"

#include "engine/core/Text.h"

namespace vortland {

void ShopIcon::initIcon(int type) {
    type_ = type;
    picture_ = add(Sprite::fromFrame(filledIn("inaps_Icons_000%d.png", type)));
    glow_ = add(Sprite::fromFrame(filledIn("inaps_IconsGlow_000%d.png", type)));
    glow_->setScale(2);
    setNotGlowing();
}

// A picture of 100 by 80 gives a centred area 50 wide, covering the lower 40, or the full 80 for
// type 1.
Rect ShopIcon::touchArea() const {
    constexpr int kBigBomb = 1;
    const Size size = picture_->size();
    return {size.at(-0.25f, -0.5f), {size.width / 2, type_ == kBigBomb ? size.height : size.height / 2}};
}

} // namespace vortland
