/*
 * Builds the clip and layout that the booth's screens share, and takes them off stage, either by
 * swapping one screen for the other or by popping the scene. Both ways mark the layout as changing
 * first, which onBack() checks.
 */
#include "Classes/icecream/photo/Booth.h"

#include "engine/scene/Director.h"

namespace vortland {

void Booth::build(const char* layout, const char* mask, ClipStyle style) {
    clipNode_ = add(ClipNode::create(Sprite::fromFile(mask), style));
    studioLayer = add(StudioLayer::create(layout));
    finger = node("finger");
    clipNode_->stencil()->setPosition(NodalHelper::getLocationPosByOtherNode(clipNode_, frame()));
}

Sprite* Booth::copyOfBackground() const {
    return Sprite::fromFrame(node<Sprite>("bg")->frame());
}

void Booth::handOverTo(Booth* other) {
    studioLayer->setIsChange(true);
    // Fetched first, because removeChildren() takes this screen out of the scene too.
    Node* scene = parent();
    scene->removeChildren();
    scene->add(other);
}

void Booth::close() {
    studioLayer->setIsChange(true);
    director().popScene();
}

bool Booth::onBack() {
    // A second press in the same frame would pop the group photo too.
    if (!studioLayer->getIsChange()) close();
    return true;
}

} // namespace vortland
