/*
 * Draws SVG artwork into a bitmap with straight alpha. The artwork is wrapped in a document whose
 * size in pixels is worked out just as the bitmap's is, librsvg draws that through cairo into the
 * bitmap's own memory, and the colours are then converted in place. Artwork that is too large or
 * cannot be drawn ends in a Mistake that carries its location.
 */
#include "tools/bake/sheets/Renderer.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>

namespace vortland::bake {
namespace {

/// The least that any graphics driver we meet allows of a texture, less a sheet's border.
constexpr int kLargestSide = 4094;

int pixelsFor(double points, double density) {
    return static_cast<int>(std::clamp(std::round(points * density), 1.0, 1e6));
}

/// Cairo's pixel is one word, with alpha at the top and the colours multiplied by it.
Pixel straightened(Pixel cairo) {
    // Reading the pixel as a word makes the shifts below right for either byte order.
    const auto word = std::bit_cast<uint32_t>(cairo);
    const uint32_t alpha = word >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        const uint32_t value = word >> shift & 0xff;
        // Divides by alpha, rounding to the nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
        // 128. The minimum stops a colour above its alpha from wrapping round in the byte.
        return static_cast<uint8_t>(alpha == 255 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

// Takes over the error and frees it as the exception leaves.
[[noreturn]] void fail(const Artwork& artwork, GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
    throw Mistake(artwork.where, "cannot be drawn: {}", error ? error->message : "no reason given");
}

} // namespace

std::string Artwork::document() const {
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)svg"
                       R"svg(<g transform="scale({})">{}</g></svg>)svg",
                       pixelsFor(width, density), pixelsFor(height, density), density, svg);
}

Bitmap render(const Artwork& artwork) {
    const int width = pixelsFor(artwork.width, artwork.density);
    const int height = pixelsFor(artwork.height, artwork.density);
    // Checked before anything is allocated, since pixelsFor() lets through up to a million a side.
    if (std::max(width, height) > kLargestSide) {
        throw Mistake(artwork.where, "{} x {} pixels is too large; lower the density", width, height);
    }

    // The stream reads this string without copying it, so it has to outlive the stream.
    const std::string document = artwork.document();
    const std::unique_ptr<GInputStream, decltype(&g_object_unref)> stream(
        g_memory_input_stream_new_from_data(document.data(), std::ssize(document), nullptr), g_object_unref);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error),
        g_object_unref);
    if (!handle) fail(artwork, error);

    Bitmap bitmap(width, height);
    // Cairo draws straight into the bitmap, whose pixels start out transparent. The bitmap must
    // not be resized while the surface exists.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(bitmap.pixels[0].data(), CAIRO_FORMAT_ARGB32, width, height,
                                            width * static_cast<int>(sizeof(Pixel))),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) fail(artwork, error);
    // Cairo may hold back drawing until it is flushed, and the next step reads the memory
    // directly.
    cairo_surface_flush(surface.get());

    std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), straightened);
    return bitmap;
}

// An attribute has to be in double quotes, since a single quote passes through unchanged.
void appendEscaped(std::string& xml, std::string_view text) {
    for (const char letter : text) {
        switch (letter) {
        case '&': xml += "&amp;"; break;
        case '<': xml += "&lt;"; break;
        case '>': xml += "&gt;"; break;
        case '"': xml += "&quot;"; break;
        default: xml += letter;
        }
    }
}

} // namespace vortland::bake
