/*
 * Stands in for a graphics device: drawing calls do nothing, and reading back gives a transparent
 * image of the size asked for.
 */
#include "engine/render/RenderDevice.h"

namespace vortland {
namespace {

class NullDevice final : public RenderDevice {
    // Has to be an object and not null, because TextureMemory::use() uploads again whenever a
    // texture has nothing stored.
    std::unique_ptr<DeviceTexture> createTexture(const Image&) override { return std::make_unique<DeviceTexture>(); }
    void aimAt(DeviceTexture*, const Rect&, const Rect&) override {}
    void clear(Colour) override {}
    void beginMask(int, ClipStyle) override {}
    void clipTo(int) override {}
    void setQuads(std::span<const Quad>) override {}
    void drawQuads(DeviceTexture&, std::size_t, std::size_t) override {}
    Image read(int width, int height) override { return Image::blank(width, height); }
};

} // namespace

std::unique_ptr<RenderDevice> makeNullDevice() {
    return std::make_unique<NullDevice>();
}

} // namespace vortland
