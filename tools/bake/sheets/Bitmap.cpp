/*
 * Finds, cuts out and pastes pixels, and turns a finished bitmap into a PNG in memory. An area
 * from visibleArea() can go straight to cropped(), and pasteExtruded() then lays such a part on a
 * larger bitmap. None of them checks coordinates, so the caller has to keep them inside.
 */
#include "tools/bake/sheets/Bitmap.h"

#include <fmt/format.h>
#include <spng.h>

#include <algorithm>
#include <memory>

namespace vortland::bake {

// A bitmap with nothing visible gives a 0 x 0 area, which callers test for. With columns 3 to 5
// visible in a width of 10, left becomes 2 and the width min(10, 7) - 2 = 5, which is columns 2 to
// 6.
Area Bitmap::visibleArea() const {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y)[3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {};
    left = std::max(0, left - 1);
    top = std::max(0, top - 1);
    return {left, top, std::min(width, right + 2) - left, std::min(height, bottom + 2) - top};
}

Bitmap Bitmap::cropped(const Area& area) const {
    Bitmap part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) std::copy_n(&at(area.x, area.y + y), area.width, &part.at(0, y));
    return part;
}

// The target needs a free pixel on every side of the pasted part, and `other` must not be empty.
// Clamping the row repeats the first and last rows, and the corners come out of the same two
// assignments.
void Bitmap::pasteExtruded(const Bitmap& other, int x, int y) {
    for (int row = -1; row <= other.height; ++row) {
        const Pixel* from = &other.at(0, std::clamp(row, 0, other.height - 1));
        std::copy_n(from, other.width, &at(x, y + row));
        at(x - 1, y + row) = from[0];
        at(x + other.width, y + row) = from[other.width - 1];
    }
}

Bytes encodePng(const Bitmap& bitmap, double density) {
    // The package is never shipped, so quick baking and loading count for more than small files.
    constexpr int kCompressionLevel = 2;
    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> png(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_set_option(png.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(png.get(), SPNG_IMG_COMPRESSION_LEVEL, kCompressionLevel);
    spng_set_option(png.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_UP);

    spng_ihdr header{.width = static_cast<uint32_t>(bitmap.width),
                     .height = static_cast<uint32_t>(bitmap.height),
                     .bit_depth = 8,
                     .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    std::string densityText = fmt::to_string(density);
    spng_text text{.type = SPNG_TEXT, .length = densityText.size(), .text = densityText.data()};
    // The literal's closing zero is copied too, and ends the keyword.
    std::ranges::copy("PixelsPerPoint", text.keyword);

    int error = spng_set_ihdr(png.get(), &header);
    if (!error) error = spng_set_text(png.get(), &text, 1);
    if (!error) {
        error = spng_encode_image(png.get(), bitmap.pixels.data(), bitmap.pixels.size() * sizeof(Pixel), SPNG_FMT_PNG,
                                  SPNG_ENCODE_FINALIZE);
    }
    size_t size = 0;
    // The buffer passes to the caller, who must release it with free().
    const std::unique_ptr<void, decltype(&std::free)> buffer(
        error ? nullptr : spng_get_png_buffer(png.get(), &size, &error), std::free);
    if (error) throw std::runtime_error(fmt::format("cannot encode a PNG: {}", spng_strerror(error)));
    return Bytes(static_cast<const char*>(buffer.get()), size);
}

} // namespace vortland::bake
