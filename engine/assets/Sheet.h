// The baked form of a sprite sheet: a property list of pages, each a picture with its frames.
#pragma once

#include "engine/assets/SpriteFrame.h"

#include <string_view>

namespace vortland {

struct SheetFrame {
    std::string name;
    /// The trimmed picture, in pixels from the page's top-left corner.
    Rect pixels;
    /// Where that lies in the untrimmed picture, in points from its top-left corner.
    Point offset;
    Size size;

    SpriteFrame* on(Texture& page) const;
};

struct SheetPage {
    /// The name of a file beside the sheet.
    std::string picture;
    std::vector<SheetFrame> frames;
};

/// Safe on any text.
Result<std::vector<SheetPage>> parseSheet(std::string_view xml);

} // namespace vortland
