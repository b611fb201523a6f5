#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

namespace vortland {

/// Fades the old scene into a colour, and the colour into the new scene.
class FadeTransition final : public Transition {
public:
    static FadeTransition* create(float seconds, Scene* incoming, Colour colour) {
        return make<FadeTransition>(seconds, incoming, colour);
    }
    FadeTransition(float seconds, Scene* incoming, Colour colour)
        : Transition(incoming), seconds_(seconds), through_(colour) {}

private:
    void entered() override;

    float seconds_;
    Colour through_;
};

/// Lifts the old scene by its lower right corner and turns it away to the left, like the page of a book.
class PageTurnTransition final : public Transition {
public:
    static PageTurnTransition* create(float seconds, Scene* incoming) {
        return make<PageTurnTransition>(seconds, incoming);
    }
    PageTurnTransition(float seconds, Scene* incoming) : Transition(incoming), seconds_(seconds) {}

private:
    void entered() override;
    void drawTree(Canvas& canvas, const Pen& pen) override;

    float seconds_;
    float progress_ = 0;
    Ref<Texture> page_;
};

} // namespace vortland
