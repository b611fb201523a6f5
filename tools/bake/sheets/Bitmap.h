#pragma once

#include "tools/bake/core/Files.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vortland::bake {

/// Red, green, blue and straight alpha.
using Pixel = std::array<uint8_t, 4>;

/// In pixels, from the top-left corner.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Bitmap {
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// What is not transparent, and one pixel round it where there is room, so that filtering fades its edges.
    Area visibleArea() const;

    Bitmap cropped(const Area& area) const;

    /// Copies `other` to (x, y) and repeats its outermost pixels once more all round, so that tiles show no seams.
    void pasteExtruded(const Bitmap& other, int x, int y);

    int width, height;
    std::vector<Pixel> pixels;
};

/// The density goes in a text chunk, "PixelsPerPoint".
Bytes encodePng(const Bitmap& bitmap, double density);

} // namespace vortland::bake
