// What nodes draw on. Everything is a textured quad with premultiplied alpha, and batching stays hidden in here.
#pragma once

#include "engine/render/Texture.h"
#include "engine/render/View.h"

#include <functional>

namespace vortland {

class Canvas final {
public:
    using Drawing = std::function<void()>;

    explicit Canvas(std::unique_ptr<RenderDevice> device);

    void quad(Texture& texture, const Quad& quad);
    /// Draws `region` of the texture over `box`, which is in the space that `toWorld` maps from.
    void rectangle(Texture& texture, const Transform& toWorld, const Rect& box, const Rect& region, Ink ink);
    /// One white pixel, for plain colour.
    Texture& white() const { return *white_; }

    /// Draws `content` only where `mask` has drawn. Clips nest, eight deep.
    void clip(ClipStyle style, const Drawing& mask, const Drawing& content);

    /// Clears a texture made by Texture::target and draws `area` of the world over the whole of it, upright.
    /// It may be called at any time, also while a frame or another texture is being drawn.
    void drawInto(Texture& target, const Rect& area, const Drawing& drawing);
    /// The pixels of a texture that has been drawn into.
    Image read(Texture& target);

    void setClearColour(Colour colour) { clearColour_ = colour; }
    void drawFrame(const View& view, const Drawing& drawing);
    /// The pixels of the frame drawn last.
    Image readWindow(const View& view);
    /// Of the frame drawn last.
    int textureSwitches() const { return textureSwitches_; }

private:
    struct Target {
        Texture* texture = nullptr;
        Rect viewport;
        Rect area{{}, {1, 1}};
        int masks = 0;
    };

    struct Batch {
        Texture* texture;
        std::size_t quads;
        std::size_t next;
    };

    static constexpr int kCells = 48;

    std::uint16_t batchFor(Texture& texture, Point low, Point high);
    void flush();
    void aimAt(const Target& target);
    Image readTarget(Size pixels);

    std::unique_ptr<RenderDevice> device_;
    TextureMemory memory_;
    Ref<Texture> white_;
    Colour clearColour_ = kBlack;
    Target target_;
    std::vector<Quad> quads_;
    std::vector<std::uint16_t> batchOfQuad_;
    std::vector<Quad> sorted_;
    std::vector<Batch> batches_;
    /// For each cell of a grid over the target, the last batch that draws there.
    std::array<std::array<std::uint16_t, kCells>, kCells> topBatch_{};
    int textureSwitches_ = 0;
};

Canvas& canvas();

} // namespace vortland
