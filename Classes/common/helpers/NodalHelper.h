#pragma once

#include "engine/scene/Node.h"

namespace vortland {

/// Points and rectangles from one node's space into another's, and walks over trees of nodes.
struct NodalHelper {
    static constexpr Point kMiddle{0.5f, 0.5f};

    /// From the node's corner in the world, with its size times its own scale only, and not its parents'.
    static Rect getNodeRectInWorld(const Node* node);
    /// The point at those fractions of the node's size, in the world.
    static Point getNodeWordPos(const Node* node, Point fraction = kMiddle);
    /// A point of the world in the space of the node's parent: the position that would put the node there.
    static Point getNodePosLocation(const Node* node, Point world);
    /// The position that would put `node` on that point of `other`. The middle stands for the anchor of `other`.
    static Point getLocationPosByOtherNode(const Node* node, const Node* other, Point fraction = kMiddle);

    static void nodeMoveLimit(Node* node, Point least, Point most);
    /// Moves the node to another parent. It keeps its place on screen, and its actions go on.
    static void reAddNode(Node* node, Node* parent);
    /// Scales a node that is lower than the screen to its height, but one that is narrower to its width. Null is
    /// skipped.
    static void coverScreen(Node* node);

    /// Parents first. Null is skipped.
    static void visitAllNode(Node* node, const std::function<void(Node*)>& visit);
};

} // namespace vortland
