#pragma once

#include "engine/core/Object.h"
#include "engine/render/RenderDevice.h"

namespace vortland {

/// All of a texture, upright, as a region for Canvas::rectangle.
constexpr Rect kWholeTexture{{0, 1}, {1, -1}};

/// A picture that can be drawn. It reaches the device when it is first drawn.
class Texture final : public Object {
public:
    static Texture* fromImage(Image image) { return make<Texture>(std::move(image), std::filesystem::path()); }
    /// Reads the PNG's header now, and its pixels whenever they are needed: it may be unloaded in between.
    static Result<Texture*> fromPng(const std::filesystem::path& file);
    /// For Canvas::drawInto.
    static Texture* target(Size points, float density);

    Texture(Image image, std::filesystem::path file) : image_(std::move(image)), file_(std::move(file)) {}

    /// In points.
    Size size() const { return pixelSize() * (1 / image_.density); }
    Size pixelSize() const { return {static_cast<float>(image_.width), static_cast<float>(image_.height)}; }
    float density() const { return image_.density; }

private:
    friend class TextureMemory;

    std::size_t bytes() const { return sizeof(Colour) * image_.width * image_.height; }
    void upload(RenderDevice& device);

    /// Holds pixels only until the upload.
    Image image_;
    std::filesystem::path file_;
    std::unique_ptr<DeviceTexture> stored_;
    std::uint64_t lastUsed_ = 0;
};

/// Loads textures as they are drawn. When those from files outgrow their budget, the longest unused are unloaded.
class TextureMemory final {
public:
    explicit TextureMemory(RenderDevice& device) : device_(device) {}

    void nextFrame() { ++frame_; }
    DeviceTexture& use(Texture& texture);

private:
    void makeRoomFor(std::size_t bytes);

    RenderDevice& device_;
    std::vector<Weak<Texture>> fromFiles_;
    std::uint64_t frame_ = 0;
};

} // namespace vortland
