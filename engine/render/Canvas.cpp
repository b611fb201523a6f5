/*
 * Collects quads, sorts them into batches by texture and sends them to the device when flushed.
 * The target and its clip depth are state that queued quads depend on, so each change of either
 * flushes first. Drawing into a texture saves the current target, aims at the new one and aims
 * back afterwards, which lets such calls nest. Reading pixels also turns the premultiplied colours
 * back into plain ones.
 */
#include "engine/render/Canvas.h"

#include <algorithm>

namespace vortland {
namespace {

// The device gives each nested mask its own stencil bit, and there are eight.
constexpr int kMostMasks = 8;

void undoPremultiplying(Image& image) {
    for (Colour& pixel : image.pixels) {
        // At alpha 0 no colour is left to restore, and at 255 it is unchanged.
        if (pixel.alpha == 0 || pixel.alpha == 255) continue;
        const auto restored = [&](int value) {
            // Half the alpha is added to round to nearest: 64 at alpha 128 becomes 16384 / 128 =
            // 128. The limit catches colours brighter than their alpha.
            return static_cast<std::uint8_t>(std::min(255, (value * 255 + pixel.alpha / 2) / pixel.alpha));
        };
        pixel = {restored(pixel.red), restored(pixel.green), restored(pixel.blue), pixel.alpha};
    }
}

} // namespace

Canvas::Canvas(std::unique_ptr<RenderDevice> device)
    : device_(std::move(device)), memory_(*device_), white_(Texture::fromImage({1, 1, 1, {kWhite}})) {}

void Canvas::rectangle(Texture& texture, const Transform& toWorld, const Rect& box, const Rect& region, Ink ink) {
    const Point corner = toWorld(box.origin);
    // Mapping the two edges as vectors keeps rotation and skew with a single full transform of a
    // point. The corners go round from the lower left, as the device's two triangles expect.
    const Point across = toWorld.xAxis * box.size.width;
    const Point up = toWorld.yAxis * box.size.height;
    quad(texture, {{{corner, region.origin, ink},
                    {corner + across, {region.right(), region.bottom()}, ink},
                    {corner + across + up, {region.right(), region.top()}, ink},
                    {corner + up, {region.left(), region.top()}, ink}}});
}

void Canvas::quad(Texture& texture, const Quad& quad) {
    Point low = quad[0].position;
    Point high = low;
    for (const Vertex& vertex : quad) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    if (!target_.area.meets({low, {high.x - low.x, high.y - low.y}})) return;
    // This has to come before batchFor, since a flush empties the batches and would leave the new
    // index pointing at nothing.
    if (quads_.size() == kMostQuadsAtOnce) flush();
    batchOfQuad_.push_back(batchFor(texture, low, high));
    quads_.push_back(quad);
}

// Order matters only between quads that overlap. So a quad joins the earliest batch of its texture that nothing it
// overlaps comes after, and a hundred monsters that alternate with their hp bars still make only a few batches.
std::uint16_t Canvas::batchFor(Texture& texture, Point low, Point high) {
    const Rect& area = target_.area;
    const auto cell = [](float offset, float length) {
        // On an area 480 wide, x = 125 falls into cell 12. What sticks out of the area is counted
        // in the cells at its edge.
        return static_cast<int>(std::clamp(offset / length * kCells, 0.0f, kCells - 1.0f));
    };
    const int left = cell(low.x - area.left(), area.size.width);
    const int right = cell(high.x - area.left(), area.size.width);
    const int bottom = cell(low.y - area.bottom(), area.size.height);
    const int top = cell(high.y - area.bottom(), area.size.height);

    // The search starts at the highest batch in the touched cells, not after it, because quads
    // within a batch keep their order. An untouched cell holds 0, which allows any batch.
    std::uint16_t batch = 0;
    for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= right; ++column) batch = std::max(batch, topBatch_[row][column]);
    }
    while (batch < batches_.size() && batches_[batch].texture != &texture) ++batch;
    if (batch == batches_.size()) batches_.push_back({&texture, 0, 0});
    ++batches_[batch].quads;
    // The batch is never lower than what these cells held, so overwriting them loses nothing.
    for (int row = bottom; row <= top; ++row) std::fill_n(&topBatch_[row][left], right - left + 1, batch);
    return batch;
}

void Canvas::flush() {
    if (quads_.empty()) return;
    std::size_t first = 0;
    // Gives each batch its place in the sorted list: batches of 3 and 2 quads start at 0 and 3.
    for (Batch& batch : batches_) batch.next = std::exchange(first, first + batch.quads);
    sorted_.resize(quads_.size());
    // Placing a quad moves its batch's `next` on, so afterwards `next - quads` is the start again.
    // Going in order keeps overlapping quads of one batch as they were drawn.
    for (std::size_t i = 0; i < quads_.size(); ++i) sorted_[batches_[batchOfQuad_[i]].next++] = quads_[i];

    device_->setQuads(sorted_);
    for (const Batch& batch : batches_) {
        device_->drawQuads(memory_.use(*batch.texture), batch.next - batch.quads, batch.quads);
    }
    textureSwitches_ += static_cast<int>(batches_.size());
    quads_.clear();
    batchOfQuad_.clear();
    batches_.clear();
    topBatch_ = {};
}

void Canvas::clip(ClipStyle style, const Drawing& mask, const Drawing& content) {
    // With no bit left, the content is drawn under the outer clips alone.
    if (target_.masks == kMostMasks) return content();
    // Quads queued so far must be drawn before the stencil changes, and likewise the mask and the
    // content before the next step.
    flush();
    device_->beginMask(target_.masks, style);
    mask();
    flush();
    device_->clipTo(++target_.masks);
    content();
    flush();
    device_->clipTo(--target_.masks);
}

void Canvas::aimAt(const Target& target) {
    flush();
    target_ = target;
    device_->aimAt(target.texture ? &memory_.use(*target.texture) : nullptr, target.viewport, target.area);
    device_->clipTo(target.masks);
}

void Canvas::drawInto(Texture& target, const Rect& area, const Drawing& drawing) {
    // Written this way round, the test also turns away sizes that are not numbers.
    if (!(area.size.width > 0 && area.size.height > 0)) return;
    const Target outer = target_;
    // The new target starts with no masks, so clips around this call do not cut the texture's
    // content; aiming back at the outer target restores them.
    aimAt({&target, {{}, target.pixelSize()}, area});
    device_->clear(kTransparent);
    drawing();
    aimAt(outer);
}

Image Canvas::readTarget(Size pixels) {
    Image image = device_->read(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    undoPremultiplying(image);
    return image;
}

Image Canvas::read(Texture& target) {
    const Target outer = target_;
    // Nothing is drawn here, so the area can stay at its default. Aiming flushes what is queued
    // first.
    aimAt({&target, {{}, target.pixelSize()}});
    Image image = readTarget(target.pixelSize());
    image.density = target.density();
    aimAt(outer);
    return image;
}

void Canvas::drawFrame(const View& view, const Drawing& drawing) {
    textureSwitches_ = 0;
    memory_.nextFrame();
    aimAt({nullptr, view.viewport(), {{}, view.designSize()}});
    device_->clear(clearColour_);
    drawing();
    flush();
}

Image Canvas::readWindow(const View& view) {
    // Reads whatever is aimed at, which is the window after drawFrame, as drawInto and read both
    // aim back.
    return readTarget(view.windowPixels());
}

} // namespace vortland
