/*
 * Turns styled text into sizes in points and images in pixels. The style's font name leads to a
 * cached Face, which breaks the text into lines and measures them with a copy of the font that
 * stays at one size. `measure` and `render` take lines and box from the same Face methods, so
 * layout and picture agree. SDL_ttf has to be running for as long as a Face lives, which the
 * constructor and destructor of Fonts see to.
 */
#include "engine/assets/Fonts.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Files.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace vortland {
namespace {

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Text is measured at this many pixels, where rounding no longer matters, and scaled to its size.
constexpr int kMeasuringSize = 256;
constexpr float kLargestText = 512;

struct Line {
    std::string text;
    float width;
};

int whole(float value) {
    return static_cast<int>(std::lround(value));
}

// Colours are weighted by their share of the resulting alpha, as they are not premultiplied. With
// alpha 128 over an opaque pixel, `behind` is 255 * 127 / 255 = 127 and the sum is 255, opaque
// again. Two clear colours would lead to a division by zero, hence the early return.
Colour over(Colour top, Colour below) {
    const int behind = below.alpha * (255 - top.alpha) / 255;
    const int alpha = top.alpha + behind;
    if (alpha == 0) return kTransparent;
    const auto blend = [&](int a, int b) { return static_cast<std::uint8_t>((a * top.alpha + b * behind) / alpha); };
    return {blend(top.red, below.red), blend(top.green, below.green), blend(top.blue, below.blue),
            static_cast<std::uint8_t>(alpha)};
}

// The loop bounds clip the letters to the image: with `left` at -3, x starts at 3 and lands in
// column 0.
void stamp(Image& image, const SDL_Surface& letters, int left, int top, Colour colour) {
    for (int y = std::max(0, -top); y < std::min(letters.h, image.height - top); ++y) {
        const auto* row = static_cast<const std::uint32_t*>(letters.pixels) + std::ptrdiff_t{y} * letters.pitch / 4;
        for (int x = std::max(0, -left); x < std::min(letters.w, image.width - left); ++x) {
            // The letters come in white, so just the alpha in the top byte matters. It is scaled
            // by the colour's own: 128 under a colour of alpha 128 gives 64.
            const auto coverage = static_cast<std::uint8_t>((row[x] >> 24) * colour.alpha / 255);
            Colour& pixel = image.at(left + x, top + y);
            if (coverage > 0) pixel = over({colour.red, colour.green, colour.blue, coverage}, pixel);
        }
    }
}

} // namespace

/// One font file, opened twice: once to measure, and once to render at whatever size is wanted.
class Fonts::Face final {
public:
    explicit Face(const std::filesystem::path& file) : ruler_(open(file)), pen_(open(file)) {}

    bool isUsable() const { return ruler_ && pen_; }

    float lineHeight(const TextStyle& style) const { return scaled(TTF_FontHeight(ruler_.get()), style); }

    // Takes the text up to the next '\n' and cuts it back to its last space until it fits. If "one
    // two three" is too wide but "one two" fits, `end` is 7 and the next line starts at 8. A
    // single word that is too wide stays whole, and empty text gives no lines.
    std::vector<Line> breakLines(std::string_view text, const TextStyle& style) const {
        std::vector<Line> lines;
        for (std::size_t start = 0; start < text.size();) {
            std::size_t end = std::min(text.find('\n', start), text.size());
            Line line = lineOf(text.substr(start, end - start), style);
            while (style.width > 0 && line.width > style.width && line.text.rfind(' ') != std::string::npos) {
                end = start + line.text.rfind(' ');
                line = lineOf(text.substr(start, end - start), style);
            }
            lines.push_back(std::move(line));
            // Steps over the space or '\n' that ended the line, so the loop moves on even after an
            // empty line.
            start = end + 1;
        }
        return lines;
    }

    // The style's width is a minimum here, since a word that can't be broken may stick out of it.
    Size boxOf(const std::vector<Line>& lines, const TextStyle& style) const {
        Size box{style.width, lineHeight(style) * static_cast<float>(lines.size())};
        for (const Line& line : lines) box.width = std::max(box.width, line.width);
        return box;
    }

    /// Draws the letters, widened by `rim` pixels, into the middle of the image.
    void write(Image& image, const std::vector<Line>& lines, const TextStyle& style, int rim, Colour colour) {
        // Sizes are whole numbers, but a resolution can be anything.
        constexpr int kSize = 9;
        // A size of 20 at density 1.5 is 30 pixels, which 9 points reach at 30 * 72 / 9 = 240 DPI.
        const auto resolution =
            static_cast<unsigned>(whole(std::clamp(style.size * image.density, 1.0f, kLargestText) * 72 / kSize));
        TTF_SetFontSizeDPI(pen_.get(), kSize, resolution, resolution);
        // The pen keeps its outline from one call to the next, so a rim of 0 must be set as well.
        TTF_SetFontOutline(pen_.get(), rim);

        const Size box = boxOf(lines, style) * image.density;
        // Left, centre and right become 0, 0.5 and 1 of the free space: a line of 120 in a box of
        // 200 is moved by 0, 40 or 80.
        const float share = static_cast<float>(style.alignment) / 2;
        float top = (static_cast<float>(image.height) - box.height) / 2;
        for (const Line& line : lines) {
            const Surface letters(TTF_RenderUTF8_Blended(pen_.get(), line.text.c_str(), {255, 255, 255, 255}),
                                  SDL_FreeSurface);
            const float left =
                (static_cast<float>(image.width) - box.width) / 2 + (box.width - line.width * image.density) * share;
            // The rim widens the letters on every side, so stepping back by it keeps them centred
            // on those drawn without one. A line that rendered nothing still takes up its height.
            if (letters) stamp(image, *letters, whole(left) - rim, whole(top) - rim, colour);
            top += lineHeight(style) * image.density;
        }
    }

private:
    static Font open(const std::filesystem::path& file) {
        Font font(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont);
        // Hinting would fit the letters to the pixels of one size, and their widths would no
        // longer scale in proportion.
        if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font;
    }

    static float scaled(int measured, const TextStyle& style) {
        return static_cast<float>(measured) * style.size / kMeasuringSize;
    }

    Line lineOf(std::string_view text, const TextStyle& style) const {
        Line line{std::string(text), 0};
        int width = 0;
        TTF_SizeUTF8(ruler_.get(), line.text.c_str(), &width, nullptr);
        line.width = scaled(width, style);
        return line;
    }

    Font ruler_;
    Font pen_;
};

Fonts::Fonts() {
    TTF_Init();
}

Fonts::~Fonts() {
    // The faces close their fonts, which has to happen before SDL_ttf shuts down; as a member, the
    // map would be destroyed only afterwards.
    faces_.clear();
    TTF_Quit();
}

// A font that can't be opened keeps its unusable Face in the map, so later calls return null
// without trying or reporting again.
Fonts::Face* Fonts::face(const std::string& font) {
    const auto [entry, isNew] = faces_.try_emplace(font);
    if (isNew) {
        entry->second = std::make_unique<Face>(files().find(font).value_or(""));
        if (!entry->second->isUsable()) assets().reportOnce(font, "no such font");
    }
    return entry->second->isUsable() ? entry->second.get() : nullptr;
}

Size Fonts::measure(std::string_view text, const TextStyle& style) {
    const Face* font = face(style.font);
    return font ? font->boxOf(font->breakLines(text, style), style) : Size{};
}

Image Fonts::render(std::string_view text, const TextStyle& style, float density) {
    Face* font = face(style.font);
    if (!font) return Image::blank(1, 1, density);
    const std::vector<Line> lines = font->breakLines(text, style);
    const Size box = font->boxOf(lines, style);
    const float margin = style.outline + 2;
    // A box 100 wide with an outline of 1 has a margin of 3 on both sides, which makes 212 pixels
    // at density 2.
    const auto pixels = [&](float length) {
        return whole(std::clamp((length + 2 * margin) * density, 1.0f, float{kLargestTexture}));
    };
    Image image = Image::blank(pixels(box.width), pixels(box.height), density);
    // The rim goes first, so that the letters cover its inner part.
    if (style.outline > 0) {
        font->write(image, lines, style, whole(std::min(style.outline * density, kLargestText)), style.outlineColour);
    }
    font->write(image, lines, style, 0, style.colour);
    return image;
}

} // namespace vortland
