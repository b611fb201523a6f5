/*
 * Sizes layers to the screen, fills coloured ones, and draws a transition together with both its
 * scenes until finish() hands it back to the director.
 */
#include "engine/scene/Scene.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

namespace vortland {

Layer::Layer() {
    setSize(screenSize());
    setAnchor({0.5f, 0.5f});
    setPlacedByCorner(true);
}

ColourLayer::ColourLayer(Colour colour) {
    setColour({colour.red, colour.green, colour.blue});
    setOpacity(colour.alpha);
}

void ColourLayer::draw(Canvas& canvas, const Pen& pen) {
    canvas.rectangle(canvas.white(), pen.toWorld, {{}, size()}, kWholeTexture, Ink::of(colour(), pen.opacity));
}

Scene* Scene::holding(Node* content) {
    Scene* scene = create();
    scene->add(content);
    return scene;
}

void Transition::finish() {
    director().finishTransition(*this);
}

void Transition::drawTree(Canvas& canvas, const Pen& pen) {
    // The incoming scene covers the outgoing one, and the transition's own children, such as a
    // fade's veil, lie over both.
    outgoing_->visit(canvas, pen);
    incoming_->visit(canvas, pen);
    Scene::drawTree(canvas, pen);
}

} // namespace vortland
