/*
 * Reads a baked sheet into pages and their frames, then turns a frame into a SpriteFrame once its
 * page is a texture. `parseSheet` is all or nothing: one bad page or frame rejects the sheet.
 * `SheetFrame::on` changes from pixels measured downwards to points and texture fractions measured
 * upwards.
 */
#include "engine/assets/Sheet.h"

#include "engine/assets/PropertyList.h"

#include <charconv>

namespace vortland {
namespace {

/// A frame is written "x y w h left top width height".
Result<SheetFrame> parseFrame(const Property& entry) {
    constexpr float kLargestNumber = 1e5f;
    std::array<float, 8> n{};
    const char* next = entry.text().data();
    const char* const end = next + entry.text().size();
    for (float& number : n) {
        while (next != end && *next == ' ') ++next;
        const auto [rest, error] = std::from_chars(next, end, number);
        // Written as a negation so that NaN, which fails every comparison, is refused too.
        if (error != std::errc() || !(std::abs(number) < kLargestNumber)) {
            return Fault{"frame " + entry.key() + ": eight numbers were expected"};
        }
        next = rest;
    }
    return SheetFrame{entry.key(), {{n[0], n[1]}, {n[2], n[3]}}, {n[4], n[5]}, {n[6], n[7]}};
}

} // namespace

SpriteFrame* SheetFrame::on(Texture& page) const {
    SpriteFrame* frame = SpriteFrame::of(&page, name);
    const Size kept = pixels.size * (1 / page.density());
    const Size whole = page.pixelSize();
    frame->size = size;
    // The offset counts from the top, the box from the bottom. For a height of 50, an offset of 6
    // and 40 pixels at density 2, the box starts at 50 - 6 - 20 = 24.
    frame->box = {{offset.x, size.height - offset.y - kept.height}, kept};
    // With y pointing down, `top()` is the picture's lower edge. For y 2 and height 40 on a page
    // 256 high, the region starts at 42/256 and its height of -40/256 leads back up to 2/256.
    frame->region = {{pixels.left() / whole.width, pixels.top() / whole.height},
                     {pixels.size.width / whole.width, -pixels.size.height / whole.height}};
    return frame;
}

Result<std::vector<SheetPage>> parseSheet(std::string_view xml) {
    const Result<Property> root = Property::parse(xml);
    if (!root) return root.fault();
    const Property& listed = (*root)["pages"];
    if (listed.kind() != Property::Kind::array) return Fault{"it has no pages"};

    std::vector<SheetPage> pages;
    for (const Property& entry : listed.items()) {
        SheetPage& page = pages.emplace_back(SheetPage{entry["picture"].text()});
        // An absent picture reads as empty text and ends here as well. Absent frames are accepted
        // and leave the page without any.
        if (page.picture.empty() || page.picture.find('/') != std::string::npos) {
            return Fault{"a page must name a picture beside the sheet"};
        }
        for (const Property& frameEntry : entry["frames"].items()) {
            Result<SheetFrame> frame = parseFrame(frameEntry);
            if (!frame) return frame.fault();
            page.frames.push_back(std::move(*frame));
        }
    }
    return pages;
}

} // namespace vortland
