#pragma once

#include "engine/scene/Node.h"

namespace vortland {

/// A node as large as the screen, placed by its lower-left corner and turning about its centre.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

/// A layer filled with one colour. The colour's alpha becomes the layer's opacity.
class ColourLayer final : public Layer {
public:
    static ColourLayer* create(Colour colour) { return make<ColourLayer>(colour); }
    explicit ColourLayer(Colour colour);

private:
    void draw(Canvas& canvas, const Pen& pen) override;
};

/// The root of what the director shows.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
    static Scene* holding(Node* content);
};

/// A scene that stands between two others. Both are on stage while it runs, and draw behind its own children.
/// A subclass starts its actions in entered() and calls finish() when they are over.
class Transition : public Scene {
public:
    explicit Transition(Scene* incoming) : incoming_(incoming) {}

    Scene* incoming() const { return incoming_; }
    /// Known from entered() on; an empty scene when nothing ran before.
    Scene* outgoing() const { return outgoing_; }

protected:
    /// Leaves the incoming scene running alone, and makes both visible again.
    void finish();
    void drawTree(Canvas& canvas, const Pen& pen) override;

private:
    friend class Director;

    Ref<Scene> incoming_;
    Ref<Scene> outgoing_;
};

} // namespace vortland
