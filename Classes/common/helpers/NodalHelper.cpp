/*
 * Converts positions between nodes by way of world coordinates, and builds placing, limiting,
 * moving between parents and tree walks on top of that. A node's position is in its parent's
 * space, so a node without a parent is treated as placed in the world.
 */
#include "Classes/common/helpers/NodalHelper.h"

#include "engine/scene/Director.h"

#include <algorithm>

namespace vortland {

Rect NodalHelper::getNodeRectInWorld(const Node* node) {
    return {node->toWorld({}), {node->size().width * node->scaleX(), node->size().height * node->scaleY()}};
}

Point NodalHelper::getNodeWordPos(const Node* node, Point fraction) {
    return node->toWorld(node->size().at(fraction));
}

Point NodalHelper::getNodePosLocation(const Node* node, Point world) {
    return node->parent() ? node->parent()->fromWorld(world) : world;
}

Point NodalHelper::getLocationPosByOtherNode(const Node* node, const Node* other, Point fraction) {
    return getNodePosLocation(node, getNodeWordPos(other, fraction == kMiddle ? other->anchor() : fraction));
}

void NodalHelper::nodeMoveLimit(Node* node, Point least, Point most) {
    const Point at = node->position();
    // The lower limit is applied last and so wins if the two are crossed: least 80 and most 50
    // give 80.
    node->setPosition({std::max(std::min(at.x, most.x), least.x), std::max(std::min(at.y, most.y), least.y)});
}

void NodalHelper::reAddNode(Node* node, Node* parent) {
    if (!node || !parent) return;
    // Taken while the node is still under its old parent, at the point that its position refers
    // to: the corner or the anchor.
    const Point world = getNodeWordPos(node, node->isPlacedByCorner() ? Point{} : node->anchor());
    node->setPosition(parent->fromWorld(world));
    parent->add(node);
}

void NodalHelper::coverScreen(Node* node) {
    if (!node) return;
    const Size own = node->size();
    const Size screen = screenSize();
    if (own.height > 0 && own.height < screen.height) node->setScale(screen.height / own.height);
    if (own.width > 0 && own.width < screen.width) node->setScale(screen.width / own.width);
}

void NodalHelper::visitAllNode(Node* node, const std::function<void(Node*)>& visit) {
    if (!node || !visit) return;
    visit(node);
    // The copy lets the callback add or remove children during the walk, and keeps each child
    // alive until its turn.
    for (const Ref<Node>& child : std::vector(node->children())) visitAllNode(child, visit);
}

} // namespace vortland
