#pragma once

#include "engine/render/Image.h"

#include <map>
#include <memory>
#include <string_view>

namespace vortland {

enum class Alignment { left, centre, right };

struct TextStyle {
    /// A TrueType file of the package.
    std::string font = "fonts/default.ttf";
    /// In points.
    float size = 20;
    Colour colour = kWhite;
    Alignment alignment = Alignment::left;
    /// Above 0, the text is this wide and breaks at spaces to fit. It always breaks at '\n'.
    float width = 0;
    /// A rim round the letters, in points.
    float outline = 0;
    Colour outlineColour = kBlack;
};

/// Measures and renders text. Measures don't depend on the window, so a screen is laid out alike at any size.
class Fonts final {
public:
    Fonts();
    ~Fonts();

    Size measure(std::string_view text, const TextStyle& style);
    /// The measured box with an even margin round it.
    Image render(std::string_view text, const TextStyle& style, float density);

private:
    class Face;

    /// Null for a font that is missing.
    Face* face(const std::string& font);

    std::map<std::string, std::unique_ptr<Face>> faces_;
};

Fonts& fonts();

} // namespace vortland
