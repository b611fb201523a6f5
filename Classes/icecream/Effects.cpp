/*
 * Wraps sounds, entrances and particle bursts in short calls. An entrance with a sound plays it
 * and passes on to its quiet twin, which shows the node and gives ActionHelper the node's present
 * position as the goal. A node must therefore stand at its final place before it is sent in. The
 * functions that return an Action do nothing themselves until a node runs it.
 */
#include "Classes/icecream/Effects.h"

#include "Classes/common/SoundPlayer.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"

namespace vortland {
namespace {

constexpr int kChipsZ = 15;
constexpr float kChipSpread = 20;

} // namespace

void playEffect(std::string_view path) {
    SoundPlayer::getInstance()->playEffect(path);
}

// The path is taken by value and moved into the step, because the step runs later, when the
// caller's string may be gone.
Action sound(std::string path) {
    return call([path = std::move(path)] { playEffect(path); });
}

Action changePicture(std::string path) {
    return callWithNode([path = std::move(path)](Node& node) {
        // On a node that is not a sprite the step does nothing.
        if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setFile(path);
    });
}

Action showPictures(const char* pattern, int first, int last, float secondsEach, int stride) {
    Animation::Frames frames;
    // `last` is shown only if the stride lands on it: 1 to 6 with stride 2 gives 1, 3 and 5. The
    // stride must be positive, or the loop would not end.
    for (int number = first; number <= last; number += stride) {
        frames.emplace_back(assets().picture(filledIn(pattern, number)));
    }
    return animate(Animation::create(std::move(frames), secondsEach));
}

Action leapTo(Point target, float scale, float height) {
    // Both halves take the same second, so the node lands just as it reaches its scale.
    return together(jumpTo(1, target, height), scaleTo(1, scale));
}

void springIn(Node* node, ShowDirection from, ActionHelper::Callback arrived) {
    playEffect(kFlyInSound);
    springInQuietly(node, from, std::move(arrived));
}

void bounceIn(Node* node, ShowDirection from, ActionHelper::Callback arrived) {
    playEffect(kFlyInSound);
    bounceInQuietly(node, from, std::move(arrived));
}

void arcIn(Node* node, ActionHelper::Callback arrived) {
    playEffect(kFlyInSound);
    arcInQuietly(node, std::move(arrived));
}

void springInQuietly(Node* node, ShowDirection from, ActionHelper::Callback arrived) {
    node->setVisible(true);
    // The goal is read here, so a second call during the flight would take a point on the way as
    // the resting place.
    ActionHelper::showEaseElastic(node, node->position(), from, std::move(arrived), 0.9f);
}

void bounceInQuietly(Node* node, ShowDirection from, ActionHelper::Callback arrived) {
    node->setVisible(true);
    ActionHelper::showBouce(node, node->position(), from, std::move(arrived), 1.0f);
}

// Here the callback comes before the direction, unlike in the other two, so that the direction can
// have a default.
void arcInQuietly(Node* node, ActionHelper::Callback arrived, ShowDirection from) {
    node->setVisible(true);
    ActionHelper::showBezier(node, node->position(), from, std::move(arrived), 1.25f);
}

float randomUpTo(int most) {
    return static_cast<float>(randomInt(0, most));
}

Point jitter(float reach) {
    // The axes are drawn separately, so the offsets fill a square: with a reach of 20, a corner
    // lies about 28 away.
    return {randomFloat(-reach, reach), randomFloat(-reach, reach)};
}

Emitter* addBurst(Node* parent, std::string_view path, Point position, int z) {
    Emitter* burst = parent->addAt(Emitter::create(path), position, z);
    // The returned pointer is for setting the burst up at once; it should not be kept, since the
    // emitter goes away by itself.
    burst->removeWhenDone();
    return burst;
}

Emitter* addBurst(Node* parent, std::string_view path, int z) {
    return addBurst(parent, path, parent->size().centre(), z);
}

void showAndRestart(Emitter* emitter) {
    emitter->setVisible(true);
    emitter->restart();
}

void addChips(Node* node, int bursts) {
    for (int i = 0; i < bursts; ++i) {
        // The first burst gets no offset. With three bursts, one sits in the middle and two lie up
        // to 20 away along each axis; a count of zero adds none.
        const Point place = node->size().centre() + jitter(i == 0 ? 0 : kChipSpread);
        addBurst(node, kChipsFile, place, kChipsZ)->setPicture("png/0.png");
    }
}

void celebrate(Node* node, int z) {
    addBurst(node, "particles/decorateParticle.plist", z);
    playEffect(kDoneSound);
}

} // namespace vortland
