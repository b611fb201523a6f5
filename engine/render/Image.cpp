/*
 * Reads and writes PNGs through spng as RGBA pixels, eight bits a channel. Both readers share one
 * decoder, which takes the size from the header, then the density from the text chunks, and stops
 * there unless pixels are wanted. Writing encodes into memory and hands over the finished bytes,
 * so an encoding error returns before the file is touched. The density travels as decimal text
 * under a keyword that both directions share.
 */
#include "engine/render/Image.h"

#include "engine/assets/Files.h"

#include <fmt/core.h>
#include <spng.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>

namespace vortland {
namespace {

constexpr std::string_view kDensityKeyword = "PixelsPerPoint";

using Codec = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

float densityOf(spng_ctx* codec) {
    std::uint32_t count = 0;
    // With a null list spng only reports how many texts there are. At this point it has read no
    // further than the start of the image data, so a text chunk placed after that is not found.
    if (spng_get_text(codec, nullptr, &count) != 0) return 1;
    std::vector<spng_text> texts(count);
    spng_get_text(codec, texts.data(), &count);
    for (const spng_text& text : texts) {
        float density = 0;
        // Text that is no number leaves density at 0, which the next test rejects; "inf" does
        // parse, hence the check for finiteness.
        if (text.keyword == kDensityKeyword) std::from_chars(text.text, text.text + text.length, density);
        if (density > 0 && std::isfinite(density)) return density;
    }
    return 1;
}

Result<Image> decode(const std::filesystem::path& path, bool withPixels) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return Fault{std::strerror(errno)};
    const Codec codec(spng_ctx_new(0), spng_ctx_free);
    spng_set_png_file(codec.get(), file.get());
    // Must come before the header is read: a side over 4096 then fails there, which bounds the
    // allocation for the pixels below.
    spng_set_image_limits(codec.get(), kLargestTexture, kLargestTexture);

    spng_ihdr header{};
    if (const int error = spng_get_ihdr(codec.get(), &header)) return Fault{spng_strerror(error)};
    Image image{static_cast<int>(header.width), static_cast<int>(header.height), densityOf(codec.get())};
    if (!withPixels) return image;

    image.pixels.resize(std::size_t{header.width} * header.height);
    if (const int error = spng_decode_image(codec.get(), image.pixels.data(), image.pixels.size() * sizeof(Colour),
                                            SPNG_FMT_RGBA8, SPNG_DECODE_TRNS)) {
        return Fault{spng_strerror(error)};
    }
    return image;
}

} // namespace

Image Image::blank(int width, int height, float density) {
    return {width, height, density, std::vector(static_cast<std::size_t>(width) * height, kTransparent)};
}

Result<Image> readPng(const std::filesystem::path& file) {
    return decode(file, true);
}

Result<Image> readPngHeader(const std::filesystem::path& file) {
    return decode(file, false);
}

Outcome writePng(const Image& image, const std::filesystem::path& file) {
    const Codec codec(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_set_option(codec.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(codec.get(), SPNG_IMG_COMPRESSION_LEVEL, 2);
    spng_ihdr header{.width = static_cast<std::uint32_t>(image.width),
                     .height = static_cast<std::uint32_t>(image.height),
                     .bit_depth = 8,
                     .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    std::string density = fmt::format("{}", image.density);
    spng_text text{.type = SPNG_TEXT, .length = density.size(), .text = density.data()};
    // The initialiser above zeroed the rest of the keyword array, so the 14 characters copied here
    // end in a null.
    kDensityKeyword.copy(text.keyword, kDensityKeyword.size());

    int error = spng_set_ihdr(codec.get(), &header);
    if (!error) error = spng_set_text(codec.get(), &text, 1);
    if (!error) {
        // SPNG_FMT_PNG takes the pixels as the header describes them, and finalizing adds the
        // closing chunk, without which there is no complete buffer to fetch.
        error = spng_encode_image(codec.get(), image.pixels.data(), image.pixels.size() * sizeof(Colour), SPNG_FMT_PNG,
                                  SPNG_ENCODE_FINALIZE);
    }
    if (error) return Fault{spng_strerror(error)};

    std::size_t size = 0;
    // The buffer passes to the caller, and freeing the codec does not release it.
    const std::unique_ptr<void, void (*)(void*)> bytes(spng_get_png_buffer(codec.get(), &size, &error), std::free);
    if (error) return Fault{spng_strerror(error)};
    return replaceFile(file, {static_cast<const char*>(bytes.get()), size});
}

} // namespace vortland
