#pragma once

#include "engine/assets/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace vortland {

/// A picture, anchored at its centre. Its size follows its frame.
class Sprite : public Node {
public:
    /// Without a picture and without a size.
    static Sprite* create() { return make<Sprite>(); }
    /// A frame of a loaded sheet.
    static Sprite* fromFrame(std::string_view frameName);
    static Sprite* fromFrame(SpriteFrame* frame) { return make<Sprite>(frame); }
    /// A picture file of the package, or one named by its full path.
    static Sprite* fromFile(std::string_view path);
    static Sprite* fromTexture(Texture* texture) { return fromFrame(SpriteFrame::of(texture)); }

    explicit Sprite(SpriteFrame* frame = nullptr);

    /// Null for a sprite without a picture.
    SpriteFrame* frame() const { return frame_; }
    /// The frame's name, or the path that the picture was asked for by.
    std::string_view frameName() const { return frame_ ? std::string_view(frame_->name) : ""; }
    void setFrame(SpriteFrame* frame);
    void setFrame(std::string_view frameName);
    void setFile(std::string_view path);

    /// Flipping mirrors the picture inside its box and leaves the children alone.
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

protected:
    void draw(Canvas& canvas, const Pen& pen) override;

private:
    Ref<SpriteFrame> frame_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

} // namespace vortland
