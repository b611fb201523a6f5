#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace vortland {

/// A picture taken of nodes, which can be shown, read back or saved.
class RenderTexture final : public Object {
public:
    /// As fine as the package's pictures.
    static constexpr float kUsualDensity = 2;

    /// Draws the nodes now, in order, each as if its parent's space were the picture's. Null entries are skipped.
    static RenderTexture* of(std::initializer_list<Node*> nodes, Size size, float density = kUsualDensity);

    /// The same for any drawing.
    static RenderTexture* drawn(Size size, const std::function<void(Canvas&)>& drawing, float density = kUsualDensity);

    explicit RenderTexture(Texture* texture) : texture_(texture) {}

    /// Upright, and `size` points large.
    Texture* texture() const { return texture_; }
    Image image() const;
    /// The PNG keeps its density, so a sprite of it has the same size in points.
    Outcome savePng(const std::filesystem::path& file) const { return writePng(image(), file); }

private:
    Ref<Texture> texture_;
};

} // namespace vortland
