/*
 * Draws a sprite frame tinted with the node's colour. The ways of choosing a picture all end in
 * setFrame(SpriteFrame*), which takes the node's size from the frame.
 */
#include "engine/scene/Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/render/Canvas.h"

namespace vortland {

Sprite* Sprite::fromFrame(std::string_view frameName) {
    return fromFrame(assets().frame(frameName));
}

Sprite* Sprite::fromFile(std::string_view path) {
    return fromFrame(assets().picture(path));
}

Sprite::Sprite(SpriteFrame* frame) {
    setAnchor({0.5f, 0.5f});
    setFrame(frame);
}

void Sprite::setFrame(SpriteFrame* frame) {
    if (frame == frame_) return;
    frame_ = frame;
    setSize(frame ? frame->size : Size{});
}

void Sprite::setFrame(std::string_view frameName) {
    setFrame(assets().frame(frameName));
}

void Sprite::setFile(std::string_view path) {
    setFrame(assets().picture(path));
}

void Sprite::draw(Canvas& canvas, const Pen& pen) {
    if (!frame_ || frame_->isBlank()) return;
    Rect box = frame_->box;
    // The box starts at its mirrored edge and gets a negative width, so the picture runs
    // backwards: in a frame 100 wide, a box from 10 to 40 starts at 90 and runs to 60.
    if (flippedX_) box = {{frame_->size.width - box.left(), box.bottom()}, {-box.size.width, box.size.height}};
    if (flippedY_) box = {{box.left(), frame_->size.height - box.bottom()}, {box.size.width, -box.size.height}};
    canvas.rectangle(*frame_->texture, pen.toWorld, box, frame_->region, Ink::of(colour(), pen.opacity));
}

} // namespace vortland
