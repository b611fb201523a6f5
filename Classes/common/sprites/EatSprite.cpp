/*
 * Cuts holes in food by adding bite pictures to two inverted stencils, one for the food and one
 * for the darkened copy beneath it. The copy's holes are smaller, so a band of it stays visible as
 * the rim. A touch on the food is claimed and throws crumbs when it lands, but the hole is cut
 * when it ends. Meanwhile a timer renders the node and compares its pixel count with the first
 * one.
 */
#include "Classes/common/sprites/EatSprite.h"

#include "engine/audio/Audio.h"
#include "engine/layout/Emitter.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"

#include <algorithm>

namespace vortland {
namespace {

// Inverted, so the content shows except where a bite picture is more opaque than the threshold.
constexpr ClipStyle kOutsideBites{.inverted = true, .alphaThreshold = 0.05f};
constexpr float kRimShade = 0.8f;
/// The hole in the darkened copy is this much smaller, which leaves the rim.
constexpr float kInnerBiteScale = 0.85f;
constexpr float kSecondsBetweenMeasurements = 2;
constexpr int kCrumbsZ = 15;
constexpr int kFaintestAlpha = 10;

} // namespace

void EatSprite::init() {
    setSize(screenSize());
    downClipNode_ = add(ClipNode::create(downMaskLayer_, kOutsideBites), 2);
    clipNode_ = add(ClipNode::create(maskLayer_, kOutsideBites), 3);
    listenToTouches({.began = [this](const Touch& touch) { return touchFood(touch.location); },
                     .ended = [this](const Touch& touch) { bite(touch.location); }});
}

void EatSprite::addSprite(Sprite* food) {
    sprites_.emplace_back(clipNode_->add(food));
}

void EatSprite::CloneSprite() {
    // Covers the food added so far. The properties are copied once, so a later change to the food
    // does not reach its copy.
    for (const Ref<Sprite>& food : sprites_) {
        Sprite* copy = Sprite::fromFrame(food->frame());
        copy->setPosition(food->position());
        copy->setRotation(food->rotation());
        copy->setScale(food->scaleX(), food->scaleY());
        copy->setAnchor(food->anchor());
        copy->setZ(food->z());
        copy->setFlippedX(food->isFlippedX());
        copy->setFlippedY(food->isFlippedY());
        copy->setColour(food->colour());
        addDownSprite(copy);
    }
}

void EatSprite::addDownSprite(Sprite* sprite) {
    // The fraction is cut off: 255 becomes 204. Alpha is kept, so the copy is darker but no more
    // transparent.
    const auto shaded = [](std::uint8_t value) { return static_cast<std::uint8_t>(value * kRimShade); };
    const Colour colour = sprite->colour();
    sprite->setColour({shaded(colour.red), shaded(colour.green), shaded(colour.blue), colour.alpha});
    downClipNode_->add(sprite);
}

void EatSprite::reset() {
    maskLayer_->removeChildren();
    downMaskLayer_->removeChildren();
    // Zero makes the next measurement the new whole.
    fullCount_ = 0;
    startMeasuring();
}

void EatSprite::startMeasuring() {
    measuring_ = checkEnable_ ? every(kSecondsBetweenMeasurements, [this] { checkEatStatus(); }) : Timer();
}

bool EatSprite::touchFood(Point world) {
    const auto isTouched = [world](const Ref<Sprite>& food) { return food->containsWorldPoint(world); };
    // The sprites are tested, not the stencils, so a spot that is already eaten still claims a
    // touch.
    if (!enable_ || std::ranges::none_of(sprites_, isTouched)) return false;
    // Crumbs belong to the parent, because a measurement renders this node and would count them as
    // food.
    parent()->addAt(Emitter::create(particleFile), parent()->fromWorld(world), kCrumbsZ)->removeWhenDone();
    if (biteCallback) biteCallback(world);
    return true;
}

void EatSprite::bite(Point world) {
    audio().playEffect(eatSound);
    // The hole appears where the finger was lifted, which may be away from where it landed.
    maskLayer_->addAt(Sprite::fromFile(eatPic), fromWorld(world));
    downMaskLayer_->addAt(Sprite::fromFile(eatPic), fromWorld(world))->setScale(kInnerBiteScale);
}

unsigned EatSprite::calcute(const Image& image) {
    return static_cast<unsigned>(std::ranges::count_if(image.pixels, [](Colour pixel) {
        return pixel.alpha > kFaintestAlpha && (pixel.red | pixel.green | pixel.blue) != 0;
    }));
}

void EatSprite::checkEatStatus() {
    if (!enable_) return;
    // The darkened copy is rendered too, so visible rims count as food that is left.
    const unsigned currentCount = calcute(RenderTexture::of({this}, size(), 1)->image());
    if (fullCount_ == 0) {
        // At least 1, since 0 means unmeasured and the count is later a divisor.
        fullCount_ = std::max(currentCount, 1u);
    } else if (percentCallback) {
        // With 10000 pixels at first and 2500 now, it reports 0.75.
        percentCallback(1 - static_cast<float>(currentCount) / static_cast<float>(fullCount_));
    }
}

} // namespace vortland
