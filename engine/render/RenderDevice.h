// What the canvas needs of a graphics interface. There is one device for OpenGL ES and one that draws nothing.
#pragma once

#include "engine/render/Image.h"

#include <array>
#include <memory>
#include <span>

namespace vortland {

/// A premultiplied colour by which a texture is multiplied.
struct Ink {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = 255;

    /// `opacity` runs from 0 to 1.
    static Ink of(Colour colour, float opacity = 1) {
        const float strength = opacity * static_cast<float>(colour.alpha) / 255;
        const auto scaled = [strength](float value) { return static_cast<std::uint8_t>(value * strength + 0.5f); };
        return {scaled(colour.red), scaled(colour.green), scaled(colour.blue), scaled(255)};
    }
};

struct Vertex {
    /// In world coordinates.
    Point position;
    /// (0, 0) is the texture's top-left corner and (1, 1) its bottom-right.
    Point texturePoint;
    Ink ink;
};

/// Corners in order round the edge. A triangle repeats its last.
using Quad = std::array<Vertex, 4>;

constexpr std::size_t kMostQuadsAtOnce = 16384;

struct ClipStyle {
    /// Shows what lies outside the mask in place of what lies inside.
    bool inverted = false;
    /// The mask is where its pictures are more opaque than this, from 0 to 1.
    float alphaThreshold = 0;
};

/// A texture's storage on the device.
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    /// An image without pixels gives a texture of its size with nothing in it yet.
    virtual std::unique_ptr<DeviceTexture> createTexture(const Image& premultiplied) = 0;
    /// Maps `area` of the world onto `viewport` of a texture, or of the window when `target` is null.
    virtual void aimAt(DeviceTexture* target, const Rect& viewport, const Rect& area) = 0;
    virtual void clear(Colour colour) = 0;
    /// Until clipTo(), what is drawn only shapes the mask of that depth, counted from 0.
    virtual void beginMask(int depth, ClipStyle style) = 0;
    /// Keeps drawing inside the first `masks` masks.
    virtual void clipTo(int masks) = 0;
    virtual void setQuads(std::span<const Quad> quads) = 0;
    virtual void drawQuads(DeviceTexture& texture, std::size_t first, std::size_t count) = 0;
    /// The current target's pixels, still premultiplied.
    virtual Image read(int width, int height) = 0;
};

/// Needs a current OpenGL ES 2 context for as long as it lives.
std::unique_ptr<RenderDevice> makeGlDevice();
std::unique_ptr<RenderDevice> makeNullDevice();

} // namespace vortland
