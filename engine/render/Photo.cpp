/*
 * Turns JPEG and PNG bytes into images no larger than a texture, and images into JPEGs. Decoding
 * first walks the raw bytes for type, size and orientation, and refuses what is cut short or too
 * big before SDL_image allocates anything for it. The decoded surface is then converted to RGBA,
 * averaged down and turned upright, in that order. Writing flattens the pixels onto white, encodes
 * them in memory and replaces the file with the result.
 */
#include "engine/render/Photo.h"

#include "engine/assets/Files.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <memory>

namespace vortland {
namespace {

constexpr std::uint64_t kLongestSide = 20'000;
constexpr std::uint64_t kMostPixels = 64 << 20;
// 128 MiB also keeps the length within the int that SDL_RWFromConstMem takes.
constexpr std::uintmax_t kLargestFile = 128 << 20;
constexpr int kJpegQuality = 92;
constexpr std::uint32_t kUpright = 1;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// What a file says of itself, read before a decoder is trusted with it.
struct Header {
    const char* type;
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    /// 1 to 8, as Exif counts the ways to turn and mirror a picture.
    std::uint32_t orientation = kUpright;
};

/// Bytes past the end read as 0.
std::uint32_t numberAt(std::string_view bytes, std::size_t at, std::size_t length, bool bigEndian = true) {
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < length; ++i) {
        // The most significant byte is taken first, so little-endian numbers are read from their
        // far end: 12 01 gives index at + 1, then at, and so 0x112.
        const std::size_t index = at + (bigEndian ? i : length - 1 - i);
        number = number << 8 | (index < bytes.size() ? static_cast<std::uint8_t>(bytes[index]) : 0);
    }
    return number;
}

// Bytes 4 to 7 of the TIFF data hold the offset of a directory: a two-byte count, then entries of
// 12 bytes. An offset past the end reads a count of 0, and the picture counts as upright.
std::uint32_t orientationIn(std::string_view tiff) {
    constexpr std::uint32_t kOrientationTag = 0x112;
    constexpr std::size_t kEntryLength = 12;
    const bool bigEndian = tiff.starts_with("MM");
    const std::size_t directory = numberAt(tiff, 4, 4, bigEndian);
    for (std::size_t i = 0; i < numberAt(tiff, directory, 2, bigEndian); ++i) {
        const std::size_t entry = directory + 2 + i * kEntryLength;
        // A false count could claim 65535 entries; the walk ends with the data.
        if (entry >= tiff.size()) break;
        // The value sits 8 bytes into its entry. It is not checked here, since upright() ignores
        // what lies outside 2 to 8.
        if (numberAt(tiff, entry, 2, bigEndian) == kOrientationTag) return numberAt(tiff, entry + 8, 2, bigEndian);
    }
    return kUpright;
}

// Steps from segment to segment, starting after the two-byte start marker, and succeeds only at a
// scan that has an end marker somewhere after it. Running out of segments means a picture cut
// short.
Result<Header> jpegHeader(std::string_view bytes) {
    enum Marker : std::uint32_t { kBaseline = 0xffc0, kProgressive = 0xffc2, kScan = 0xffda, kExif = 0xffe1 };
    constexpr std::string_view kExifStart("Exif\0\0", 6);
    Header header{"JPG"};
    for (std::size_t at = 2; at + 4 <= bytes.size() && bytes[at] == '\xff';) {
        const std::uint32_t marker = numberAt(bytes, at, 2);
        if (marker == 0xffff) { // padding
            ++at;
            continue;
        }
        // The decoder would fill in the rest of a scan that breaks off, and report success.
        if (marker == kScan && bytes.find("\xff\xd9", at) != std::string_view::npos) return header;
        // The length counts its own two bytes. Raising it to at least 2 keeps the subtraction
        // below from wrapping round.
        const std::size_t length = std::max(numberAt(bytes, at + 2, 2), 2u);
        const std::string_view body = bytes.substr(at + 4, length - 2);
        if (marker >= kBaseline && marker <= kProgressive) {
            // The body starts with one byte of precision, then two of height and two of width.
            // Should there be several frames, the largest sides are kept, so that the limits in
            // decodePhoto() apply to them.
            header.height = std::max<std::uint64_t>(header.height, numberAt(body, 1, 2));
            header.width = std::max<std::uint64_t>(header.width, numberAt(body, 3, 2));
        } else if (marker == kExif && body.starts_with(kExifStart)) {
            header.orientation = orientationIn(body.substr(kExifStart.size()));
        } else if (marker > kProgressive && marker <= 0xffcf && marker != 0xffc4) {
            // 0xffc4 is let through above because it holds Huffman tables and not a frame.
            return Fault{"a kind of JPEG that cannot be read"};
        }
        at += 2 + length;
    }
    return Fault{"the picture is cut short"};
}

Result<Header> headerOf(std::string_view bytes) {
    if (bytes.starts_with("\xff\xd8")) return jpegHeader(bytes);
    // Eight bytes of signature and four of chunk length put the name IHDR at 12, the width at 16
    // and the height at 20.
    if (!bytes.starts_with("\x89PNG") || bytes.find("IHDR") != 12) return Fault{"neither a JPEG nor a PNG"};
    if (bytes.rfind("IEND") == std::string_view::npos) return Fault{"the picture is cut short"};
    return Header{"PNG", numberAt(bytes, 16, 4), numberAt(bytes, 20, 4)};
}

/// Averages squares of pixels, the smallest that make the picture fit a texture.
Image shrunk(const SDL_Surface& rgba) {
    // Rounds up: a longest side of 10000 gives 14095 / 4096 = 3, and so 3333 pixels, while
    // anything up to 4096 gives 1 and is copied as it is.
    const int step = (std::max(rgba.w, rgba.h) + kLargestTexture - 1) / kLargestTexture;
    // A picture of 20000 by 3 has a step of 5, and 3 / 5 would leave no rows at all.
    Image image = Image::blank(std::max(rgba.w / step, 1), std::max(rgba.h / step, 1));
    const auto* source = static_cast<const std::uint8_t*>(rgba.pixels);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            std::array<int, 4> sum{};
            for (int i = 0; i < step * step; ++i) {
                // Squares overhang only where a side was raised to 1; there the last row or column
                // is counted again.
                const std::size_t row = std::min(y * step + i / step, rgba.h - 1);
                const std::size_t column = std::min(x * step + i % step, rgba.w - 1);
                for (std::size_t c = 0; c < sum.size(); ++c) sum[c] += source[row * rgba.pitch + column * 4 + c];
            }
            const auto mean = [&](int c) { return static_cast<std::uint8_t>(sum[c] / (step * step)); };
            image.at(x, y) = {mean(0), mean(1), mean(2), mean(3)};
        }
    }
    return image;
}

// Orientations from 5 up swap rows and columns. With 6, a stored picture of 4 by 2 becomes 2 by 4,
// and its bottom-left pixel lands at the top left: a quarter turn clockwise.
Image upright(Image stored, std::uint32_t orientation) {
    if (orientation <= kUpright || orientation > 8) return stored;
    const bool transposed = orientation >= 5;
    const bool fromRight = orientation == 2 || orientation == 3 || orientation >= 7;
    const bool fromBottom = orientation == 3 || orientation == 4 || orientation == 6 || orientation == 7;
    Image image = transposed ? Image::blank(stored.height, stored.width) : Image::blank(stored.width, stored.height);
    for (int y = 0; y < stored.height; ++y) {
        for (int x = 0; x < stored.width; ++x) {
            (transposed ? image.at(y, x) : image.at(x, y)) =
                stored.at(fromRight ? stored.width - 1 - x : x, fromBottom ? stored.height - 1 - y : y);
        }
    }
    return image;
}

} // namespace

Result<Image> decodePhoto(std::string_view bytes) {
    if (bytes.size() > kLargestFile) return Fault{"too large for a picture"};
    const Result<Header> header = headerOf(bytes);
    if (!header) return header.fault();
    const std::uint64_t pixels = header->width * header->height;
    // A JPEG whose scan comes before any frame header arrives here with a size of 0.
    if (pixels == 0 || pixels > kMostPixels || std::max(header->width, header->height) > kLongestSide) {
        return Fault{"the picture claims an absurd size"};
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE makes the loader close the source, even when it fails.
    Surface surface(IMG_LoadTyped_RW(source, SDL_TRUE, header->type), SDL_FreeSurface);
    // RGBA32 means red, green, blue, alpha in memory on any machine, the order in which shrunk()
    // reads the bytes. A failed conversion leaves null, so the next check covers both steps.
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return Fault{SDL_GetError()};
    return upright(shrunk(*surface), header->orientation);
}

Result<Image> readPhoto(const std::filesystem::path& file) {
    std::error_code error;
    // On failure file_size returns the largest number there is, so the error is tested too;
    // readFile() then gets to report the fault.
    if (std::filesystem::file_size(file, error) > kLargestFile && !error) return Fault{"too large for a picture"};
    const Result<std::string> bytes = readFile(file);
    if (!bytes) return bytes.fault();
    return decodePhoto(*bytes);
}

Outcome writeJpeg(const Image& image, const std::filesystem::path& file) {
    if (image.pixels.empty()) return Fault{"there is no picture"};
    std::vector<std::uint8_t> rgb;
    rgb.reserve(image.pixels.size() * 3);
    for (const Colour pixel : image.pixels) {
        for (const int value : {pixel.red, pixel.green, pixel.blue}) {
            // Blends with white: a value of 0 at alpha 128 gives 255 - 128 = 127, and at alpha 0
            // any value gives 255.
            rgb.push_back(static_cast<std::uint8_t>(255 - (255 - value) * pixel.alpha / 255));
        }
    }
    // The surface borrows the rgb buffer without copying it, so the buffer has to outlive it. Rows
    // are packed, three bytes a pixel.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), image.width, image.height, 24, image.width * 3,
                                                             SDL_PIXELFORMAT_RGB24),
                          SDL_FreeSurface);
    if (!surface) return Fault{SDL_GetError()};

    // The encoder overlooks a full disk, so it writes to memory, with more room than any JPEG of this size can need.
    std::string bytes(2 * rgb.size() + (1 << 20), '\0');
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> sink(
        SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!sink || IMG_SaveJPG_RW(surface.get(), sink.get(), SDL_FALSE, kJpegQuality) != 0) return Fault{SDL_GetError()};
    // The sink's position after encoding is the length of the JPEG; the unused room is cut off.
    bytes.resize(SDL_RWtell(sink.get()));
    return replaceFile(file, bytes);
}

} // namespace vortland
