// Skeletal animation: pictures on a tree of bones, moved by keyed tracks. The baker exports a figure as a skeleton
// file and an atlas file (docs/content.md); an Armature is one playing copy of the pair.
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/skeleton/Character.h"

namespace vortland {

class Armature final : public Node {
public:
    /// A place on a bone that shows one of its displays, or none.
    class Slot {
    public:
        /// Its position in the world follows the bone, shown or not.
        Sprite* display() const { return sprite_; }
        /// Shows that display from now on, whatever the animations say.
        void pin(int displayIndex);

    private:
        friend class Armature;

        void show(int displayIndex);

        const Character* character_ = nullptr;
        const SkeletonData::Slot* data_ = nullptr;
        Sprite* sprite_ = nullptr;
        bool pinned_ = false;
    };

    static constexpr int kForever = 0;

    static Armature* create(std::shared_ptr<const Character> character) { return make<Armature>(std::move(character)); }
    explicit Armature(std::shared_ptr<const Character> character);

    /// Blends from the present pose into the animation, and stays on its last pose. Whatever the animation does not
    /// move returns to rest.
    void play(std::string_view animation, int times, float fadeSeconds);
    /// Null when there is none of that name.
    Slot* slot(std::string_view name);

    /// The "complete" event: an animation has played as many times as it was asked to.
    std::function<void()> onComplete;

private:
    void advance(float seconds);
    void strikePose(float animationSeconds, float weight);

    std::shared_ptr<const Character> character_;
    std::vector<Node*> bones_;
    std::vector<Slot> slots_;
    std::vector<BonePose> pose_;
    std::vector<BonePose> fadingPose_;
    const SkeletonData::Animation* animation_ = nullptr;
    int times_ = kForever;
    float fadeSeconds_ = 0;
    double elapsed_ = 0;
};

} // namespace vortland
