/*
 * Plays keyed animations on a tree of bone nodes that carry the slots' sprites. The constructor
 * builds the tree from the shared character and has advance() called each frame. play() chooses an
 * animation and saves the present pose; advance() keeps the time, and strikePose() blends from the
 * saved pose and moves the nodes. Slots and the running animation point into the character's data,
 * so the armature must keep its share of the character.
 */
#include "engine/skeleton/Armature.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace vortland {

void Armature::Slot::pin(int displayIndex) {
    show(displayIndex);
    pinned_ = true;
}

void Armature::Slot::show(int displayIndex) {
    // An index outside the list hides the sprite and leaves its frame and anchor as they were.
    sprite_->setVisible(displayIndex >= 0 && displayIndex < std::ssize(data_->displays));
    if (!sprite_->isVisible()) return;
    const SkeletonData::Display& display = data_->displays[displayIndex];
    // at() finds the region because loading refuses a skeleton that shows one its atlas lacks.
    sprite_->setFrame(character_->frames.at(display.region));
    sprite_->setAnchor({display.anchorX, display.anchorY});
}

Armature::Armature(std::shared_ptr<const Character> character)
    : character_(std::move(character)), pose_(character_->skeleton.bones.size(), kRestPose), fadingPose_(pose_) {
    setFadesChildren(true);
    for (const SkeletonData::Bone& bone : character_->skeleton.bones) {
        // The parent's node exists already, since reading accepts only parents that come earlier
        // in the list.
        Node* parent = bone.parent ? bones_[*bone.parent] : this;
        bones_.push_back(parent->addAt(Node::create(), {bone.x, bone.y}, bone.order));
        bones_.back()->setFadesChildren(true);
    }
    for (const SkeletonData::Slot& data : character_->skeleton.slots) {
        Slot& slot = slots_.emplace_back();
        slot.character_ = character_.get();
        slot.data_ = &data;
        slot.sprite_ = bones_[data.bone]->add(Sprite::create(), data.order);
        slot.show(data.restDisplay);
    }
    eachFrame([this](float seconds) { advance(seconds); });
}

void Armature::play(std::string_view animation, int times, float fadeSeconds) {
    const auto& animations = character_->skeleton.animations;
    const auto found = animations.find(animation);
    if (found == animations.end()) {
        // A character that could not be loaded has had its line already.
        if (!bones_.empty()) logProblem("{}: no animation \"{}\"", character_->file, animation);
        return;
    }
    animation_ = &found->second;
    times_ = times;
    fadeSeconds_ = fadeSeconds;
    elapsed_ = 0;
    // pose_ holds the blended result, so an animation broken off in mid-fade hands over from what
    // is on screen.
    fadingPose_ = pose_;
    for (Slot& slot : slots_) {
        if (!slot.pinned_) slot.show(slot.data_->restDisplay);
    }
    advance(0);
}

// The pointer stays good while the armature lives, because slots_ grows only in the constructor.
Armature::Slot* Armature::slot(std::string_view name) {
    const auto found = std::ranges::find_if(slots_, [name](const Slot& slot) { return slot.data_->name == name; });
    return found == slots_.end() ? nullptr : &*found;
}

void Armature::advance(float seconds) {
    if (!animation_) return;
    elapsed_ += seconds;
    if (times_ == kForever || elapsed_ < static_cast<double>(times_) * animation_->seconds) {
        // Without a fade the comparison fails even at time 0, so there is no division by zero and
        // the new pose shows at once.
        const double weight = elapsed_ < fadeSeconds_ ? elapsed_ / fadeSeconds_ : 1;
        // The remainder finds the place within the current round: 2.5 seconds into a one-second
        // animation shows its pose at 0.5.
        return strikePose(static_cast<float>(std::fmod(elapsed_, animation_->seconds)), static_cast<float>(weight));
    }
    // The remainder would wrap to the first pose here, so the end is asked for by its own time.
    strikePose(animation_->seconds, 1);
    // Cleared before the listener runs, so that a play() made from there is kept.
    animation_ = nullptr;
    // A copy, since the listener may replace itself.
    if (const std::function<void()> listener = onComplete) listener();
}

void Armature::strikePose(float animationSeconds, float weight) {
    // Channels without a track keep this rest value, and the mix below leads them there gradually.
    std::ranges::fill(pose_, kRestPose);
    for (const auto& [bone, channel, track] : animation_->bones)
        pose_[bone][channel] = track.blendedAt(animationSeconds);
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        std::ranges::transform(fadingPose_[i], pose_[i], pose_[i].begin(),
                               [weight](float from, float to) { return mix(from, to, weight); });
        const auto [x, y, rotation, scaleX, scaleY, opacity] = pose_[i];
        const SkeletonData::Bone& rest = character_->skeleton.bones[i];
        bones_[i]->setPosition({rest.x + x, rest.y + y});
        bones_[i]->setRotation(rotation);
        bones_[i]->setScale(scaleX, scaleY);
        bones_[i]->setOpacity(opacity * kOpaque);
    }
    for (const auto& [slot, track] : animation_->slots) {
        if (!slots_[slot].pinned_) slots_[slot].show(static_cast<int>(track.steppedAt(animationSeconds)));
    }
}

} // namespace vortland
