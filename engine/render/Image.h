#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Result.h"

#include <filesystem>
#include <vector>

namespace vortland {

/// The longest side that a texture may have, in pixels.
constexpr int kLargestTexture = 4096;

/// Pixels in memory: not premultiplied, top row first.
struct Image {
    int width = 0;
    int height = 0;
    /// Pixels per point.
    float density = 1;
    std::vector<Colour> pixels;

    static Image blank(int width, int height, float density = 1);

    /// y counts from the top.
    Colour& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Colour at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// A PNG states its density in a text chunk, "PixelsPerPoint"; without one it is 1.
Result<Image> readPng(const std::filesystem::path& file);
/// The size and density alone, with no pixels.
Result<Image> readPngHeader(const std::filesystem::path& file);
/// Replaces the file only once the whole picture has been written.
Outcome writePng(const Image& image, const std::filesystem::path& file);

} // namespace vortland
