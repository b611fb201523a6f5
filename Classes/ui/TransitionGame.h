#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace vortland {

/// The game's scene change: two doors slide shut, stay so for a second, and open on the new scene.
class TransitionGame final : public Transition {
public:
    /// Each slide takes a third of `duration`, so the whole change lasts 2/3 `duration` + 1 seconds.
    static TransitionGame* create(float duration, Scene* scene) { return make<TransitionGame>(duration, scene); }
    /// The same, with a picture in the middle of the screen behind the doors.
    static TransitionGame* createWithRenderTexture(float duration, Scene* scene, Texture* texture);
    TransitionGame(float duration, Scene* scene) : Transition(scene), slideTime_(duration / 3) {}

private:
    enum class Side { left, right };

    void entered() override;
    void initRenderTexture(Texture* texture);
    Sprite* addDoor(Side side);
    void OnSencondActionFinish();
    void LRFinish() { finish(); }

    float slideTime_;
};

} // namespace vortland
