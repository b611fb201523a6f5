#pragma once

#include "engine/render/Texture.h"

namespace vortland {

/// A picture inside a texture, trimmed of its transparent margin.
struct SpriteFrame final : Object {
    /// The whole of a texture.
    static SpriteFrame* of(Texture* texture, std::string name = {});

    bool isBlank() const { return !texture || box.size.width <= 0 || box.size.height <= 0; }
    /// Where a point of the untrimmed picture lies in the texture.
    Point texturePoint(Point point) const;

    std::string name;
    Ref<Texture> texture;
    /// Untrimmed, in points.
    Size size;
    /// The part that was kept, in points from the untrimmed picture's lower-left corner.
    Rect box;
    /// The same part in the texture, also from its lower-left corner, so its height is negative.
    Rect region;
};

/// Frames that are each shown for the same time.
class Animation final : public Object {
public:
    using Frames = std::vector<Ref<SpriteFrame>>;

    static Animation* create(Frames frames, float frameTime) { return make<Animation>(std::move(frames), frameTime); }
    Animation(Frames frames, float frameTime) : frames_(std::move(frames)), frameTime_(frameTime) {}

    const Frames& frames() const { return frames_; }
    float duration() const { return frameTime_ * static_cast<float>(frames_.size()); }

private:
    Frames frames_;
    float frameTime_;
};

} // namespace vortland
