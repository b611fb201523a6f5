/*
 * Moves textures to the device when they are first used, and unloads those that can be read again
 * from their files. TextureMemory stamps each use with the frame number and, before loading from a
 * file, drops the longest unused to stay near the budget. The next use of a dropped texture reads
 * its file again.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace vortland {
namespace {

constexpr std::size_t kBudget = std::size_t{96} << 20;

void premultiply(Image& image) {
    for (Colour& pixel : image.pixels) {
        if (pixel.alpha == 255) continue;
        const auto scaled = [&](unsigned value) {
            // Adding 127 rounds to the nearest: 3 at alpha 128 gives 511 / 255 = 2, where plain
            // division would give 1.
            return static_cast<std::uint8_t>((value * pixel.alpha + 127) / 255);
        };
        pixel = {scaled(pixel.red), scaled(pixel.green), scaled(pixel.blue), pixel.alpha};
    }
}

} // namespace

Result<Texture*> Texture::fromPng(const std::filesystem::path& file) {
    Result<Image> header = readPngHeader(file);
    if (!header) return header.fault();
    return make<Texture>(std::move(*header), file);
}

Texture* Texture::target(Size points, float density) {
    const auto pixels = [density](float length) {
        return static_cast<int>(std::clamp(length * density, 1.0f, float{kLargestTexture}));
    };
    return fromImage({pixels(points.width), pixels(points.height), density});
}

void Texture::upload(RenderDevice& device) {
    // Takes the pixels but leaves width, height and density behind, which size() and bytes() still
    // need.
    Image image{image_.width, image_.height, image_.density, std::exchange(image_.pixels, {})};
    if (!file_.empty()) {
        Result<Image> read = readPng(file_);
        if (!read) logProblem("{}: {}", file_.string(), read.reason());
        // One transparent pixel takes the place of an unreadable file, so something is stored and
        // the file is not tried again at every use.
        image = read ? std::move(*read) : Image::blank(1, 1);
    }
    premultiply(image);
    stored_ = device.createTexture(image);
}

DeviceTexture& TextureMemory::use(Texture& texture) {
    texture.lastUsed_ = frame_;
    if (!texture.stored_) {
        // Textures made from images stay off the list: their pixels are gone after the upload and
        // could not be loaded again.
        if (!texture.file_.empty()) {
            makeRoomFor(texture.bytes());
            fromFiles_.emplace_back(&texture);
        }
        texture.upload(device_);
    }
    return *texture.stored_;
}

void TextureMemory::makeRoomFor(std::size_t bytes) {
    // Textures that no longer exist have to go first, since the sort looks inside each one.
    std::erase(fromFiles_, nullptr);
    std::ranges::sort(fromFiles_, std::greater(), [](const Weak<Texture>& texture) { return texture->lastUsed_; });
    for (const Weak<Texture>& texture : fromFiles_) bytes += texture->bytes();
    // What the last frame drew is likely to come later in this one.
    while (bytes > kBudget && !fromFiles_.empty() && fromFiles_.back()->lastUsed_ + 1 < frame_) {
        // In frame 10 this reaches textures last used in frame 8 or before; those of 9 and 10
        // stay, even over budget.
        bytes -= fromFiles_.back()->bytes();
        fromFiles_.back()->stored_.reset();
        fromFiles_.pop_back();
    }
}

} // namespace vortland
