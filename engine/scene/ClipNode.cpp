#include "engine/scene/ClipNode.h"

#include "engine/render/Canvas.h"

namespace vortland {

ClipNode::ClipNode(Node* stencil, ClipStyle style) : stencil_(stencil), style_(style) {
    // Under a hidden child, the stencil comes on stage with this node.
    Node* wings = add(Node::create());
    wings->setVisible(false);
    wings->add(stencil);
}

void ClipNode::drawTree(Canvas& canvas, const Pen& pen) {
    canvas.clip(
        style_, [&] { stencil_->visit(canvas, {pen.toWorld}); }, [&] { Node::drawTree(canvas, pen); });
}

} // namespace vortland
