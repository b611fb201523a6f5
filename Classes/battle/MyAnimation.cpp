/*
 * Builds animations out of numbered sprite frames and files them in assets() by name. add() is the
 * way in for a named animation: it unpacks the run, picks the direction and hands over to one of
 * the two builders.
 */
#include "Classes/battle/MyAnimation.h"

#include "engine/Engine.h"
#include "engine/assets/Assets.h"

namespace vortland {

MyAnimation* MyAnimation::getInstance() {
    return &singleton<MyAnimation>();
}

Animation* MyAnimation::createAnimation(const char* pattern, int first, int last, float delay,
                                        const std::string& endFrame) {
    Animation::Frames frames = assets().numberedFrames(pattern, first, last);
    if (SpriteFrame* end = assets().findFrame(endFrame)) frames.emplace_back(end);
    return Animation::create(std::move(frames), delay);
}

Animation* MyAnimation::createAnimationR(const char* pattern, int first, int last, float delay) {
    return Animation::create(assets().numberedFrames(pattern, first, last), delay);
}

void MyAnimation::add(std::string name, const std::string& pattern, Frames frames) {
    const auto [first, last, delay, rest] = frames;
    const std::string endFrame = rest > 0 ? filledIn(pattern.c_str(), rest) : "";
    // Only `last` below `first` counts down, so a run of one frame counts up. createAnimationR()
    // takes no end frame, and so `rest` matters only to runs that count up.
    assets().addAnimation(std::move(name), last < first
                                               ? createAnimationR(pattern.c_str(), first, last, delay)
                                               : createAnimation(pattern.c_str(), first, last, delay, endFrame));
}

} // namespace vortland
