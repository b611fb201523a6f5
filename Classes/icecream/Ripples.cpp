/*
 * Lays a wave grid over a node, with a content node inside it that takes whatever is to ripple.
 */
#include "Classes/icecream/Ripples.h"

#include "Classes/icecream/LayoutNodes.h"

namespace vortland {
namespace {

constexpr int kSheetZ = 50;
constexpr int kCells = 20;
constexpr float kSeconds = 50;

} // namespace

Ripples::Ripples(Node* under, Size contentSize, Strength strength)
    : strength_(strength), grid_(under->add(WaveGrid::create(), kSheetZ)), content_(grid_->add(Node::create())) {
    grid_->setName("nodeGrid");
    content_->setName("bowlNode");
    content_->setSize(contentSize);
    content_->setAnchor(NodalHelper::kMiddle);
    placeOver(content_, under);
}

void Ripples::start() const {
    // Ends waves that are still running, so that two wave actions never work on the grid together.
    stop();
    grid_->run(WaveGrid::waves(kSeconds, kCells, strength_.waves, strength_.amplitude));
}

} // namespace vortland
