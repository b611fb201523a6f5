/*
 * Draws nodes, or whatever a function draws, into a new texture at once, and reads the pixels back
 * on request.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/render/Canvas.h"

namespace vortland {

RenderTexture* RenderTexture::of(std::initializer_list<Node*> nodes, Size size, float density) {
    // The copied list still refers to the caller's array, which lasts long enough because drawn()
    // runs this before it returns.
    const auto visitAll = [nodes](Canvas& canvas) {
        for (Node* node : nodes) {
            if (node) node->visit(canvas, {});
        }
    };
    return drawn(size, visitAll, density);
}

RenderTexture* RenderTexture::drawn(Size size, const std::function<void(Canvas&)>& drawing, float density) {
    Texture* texture = Texture::target(size, density);
    canvas().drawInto(*texture, {{}, texture->size()}, [&] { drawing(canvas()); });
    return make<RenderTexture>(texture);
}

Image RenderTexture::image() const {
    return canvas().read(*texture_);
}

} // namespace vortland
