// What swims and drifts through the scenes: the eight creatures, the bubbles and pearls, and an eye that follows a
// drag.
#pragma once

#include "engine/skeleton/Armature.h"

namespace vortland {

/// One of "selkara", "shark", "turtle", "shell", "jelly_fish", "fish1", "fish2" and "fish3". It faces left, and has no
/// size: its position is its middle.
class FishNode final : public Node {
public:
    static constexpr int kForever = Armature::kForever;
    static constexpr float kLeft = -1;
    static constexpr float kRight = 1;

    static FishNode* create(std::string creature) { return make<FishNode>(std::move(creature)); }
    explicit FishNode(std::string creature);

    /// Blends into the animation, and forgets the completion listener.
    void playAction(std::string_view animation, int times);
    /// Loops the animation in which it swims with empty hands.
    void swim();
    /// Called when the animation that is playing has been played as often as was asked.
    void setCompletionListener(std::function<void()> listener) { armature_->onComplete = std::move(listener); }

    void playCreatureSound() const;
    // Its sound and playAction() as steps of an action.
    Action speaking();
    Action playing(std::string animation, int times);
    /// kLeft or kRight, for a creature at its own size.
    float heading() const { return -scaleX(); }
    void setHeading(float heading) { setScale(-heading, scaleY()); }
    Action facing(float heading);

    /// What marks the place of a slot; the creature itself if it has no such slot.
    Node* slotDisplay(std::string_view slot);
    /// Takes away what the slot holds, for good.
    void emptySlot(std::string_view slot);

private:
    void exited() override { setCompletionListener(nullptr); }

    std::string creature_;
    Armature* armature_;
};

} // namespace vortland
