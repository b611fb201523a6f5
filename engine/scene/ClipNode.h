#pragma once

#include "engine/render/RenderDevice.h"
#include "engine/scene/Node.h"

namespace vortland {

/// Shows its children only where a stencil node would draw, or with an inverted style only elsewhere.
class ClipNode final : public Node {
public:
    /// The stencil is placed like a child and runs actions like one, but is never seen itself.
    static ClipNode* create(Node* stencil, ClipStyle style = {}) { return make<ClipNode>(stencil, style); }
    ClipNode(Node* stencil, ClipStyle style);

    Node* stencil() const { return stencil_; }

private:
    void drawTree(Canvas& canvas, const Pen& pen) override;

    Ref<Node> stencil_;
    ClipStyle style_;
};

} // namespace vortland
