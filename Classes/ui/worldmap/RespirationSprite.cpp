/*
 * Scales its node up and down on a timer, and the picture, a child, follows.
 */
#include "Classes/ui/worldmap/RespirationSprite.h"

#include "engine/motion/Actions.h"

namespace vortland {
namespace {

constexpr float kBreathTime = 0.5f;

} // namespace

void RespirationSprite::RespirationInit(std::string_view frame) {
    add(Sprite::fromFrame(frame));
    every(kBreathTime, [this] { startRespiration(); });
}

void RespirationSprite::startRespiration() {
    // Both halves take 0.25 seconds, so a breath is back at full size when the next is due.
    run(sequence(scaleTo(kBreathTime / 2, 1.2f), scaleTo(kBreathTime / 2, 1)));
}

} // namespace vortland
