/*
 * Makes frames that cover a whole texture, which `SheetFrame::on` then narrows, and maps picture
 * points into the texture.
 */
#include "engine/assets/SpriteFrame.h"

namespace vortland {

SpriteFrame* SpriteFrame::of(Texture* texture, std::string name) {
    auto* frame = make<SpriteFrame>();
    frame->name = std::move(name);
    frame->texture = texture;
    frame->size = texture ? texture->size() : Size{};
    frame->box = {{}, frame->size};
    frame->region = kWholeTexture;
    return frame;
}

// Divides by the size of the box, so the frame must not be blank. The middle of the box gives the
// middle of the region.
Point SpriteFrame::texturePoint(Point point) const {
    const Point inBox = point - box.origin;
    return region.origin + region.size.at(inBox.x / box.size.width, inBox.y / box.size.height);
}

} // namespace vortland
