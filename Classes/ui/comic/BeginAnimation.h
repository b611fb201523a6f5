#pragma once

#include "engine/scene/Scene.h"

namespace vortland {

class Level0;

/// The two-page comic before the first battle. It keeps every touch from the battle, and starts it when it ends.
class BeginAnimation final : public Layer {
public:
    /// Without a level, it only removes itself at the end.
    static BeginAnimation* create(Level0* level = nullptr) { return make<BeginAnimation>(level); }
    static Scene* createScene() { return Scene::holding(create()); }
    explicit BeginAnimation(Level0* level);

private:
    void startAnimation1();
    void startAnimation2();
    void backToGame();

    void turnPage();
    /// The picture stays hidden at `start` until its entrance, `wait` seconds from now.
    Node* addPanel(std::string_view frame, Point start, float wait, Action entrance);
    void addContinueButton(Point start, float wait, Point place, void (BeginAnimation::*action)());

    Level0* level_;
    Node* page_ = nullptr;
};

} // namespace vortland
