/*
 * Turns finger movements into dragging, turning and scaling of a photo. Fingers join the gesture
 * only inside the focus rectangle; one finger drags within the move rectangle, and more turn and
 * scale.
 */
#include "Classes/icecream/photo/CamerSprite.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace vortland {
namespace {

constexpr float kMaxScale = 1.2f;
constexpr float kMinScale = 0.2f;

} // namespace

CamerSprite::CamerSprite(SpriteFrame* frame) : EventSprite(frame), moveRect_{{}, screenSize()} {}

bool CamerSprite::onTouchBegan(const Touch& touch) {
    if (focusRect_.contains(touch.location)) fingers_.add(touch);
    return fingers_.count() > 0;
}

void CamerSprite::onTouchMoved(const Touch& touch) {
    const auto change = fingers_.move(touch);
    if (!change) return;
    if (fingers_.count() == 1) return move(change->step);

    logTrace("ro=={:f},dis=={:f}", radians(change->turn) * change->stretch, change->stretch);
    const Point pivot = centerPoint_.value_or(fingers_.midpoint());
    // Remembers which point of the photo lies under the pivot, so that the last line can shift the
    // photo until that point is back there.
    const Point pinned = fromWorld(pivot);
    rote(change->turn);
    scale(change->stretch);
    setPosition(position() + pivot - toWorld(pinned));
}

/// A camera's picture can start beyond either limit, so a step back towards them is always taken.
void CamerSprite::scale(float stretch) {
    // With a diagonal of 1000, a stretch of 50 takes 0.8 to 0.85. A step that would overshoot a
    // limit is dropped, not clamped.
    const float wanted = scaleX() + stretch / diagonal();
    if (stretch > 0 ? wanted <= kMaxScale : wanted >= kMinScale) setScale(wanted);
}

} // namespace vortland
