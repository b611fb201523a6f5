/*
 * Passes touches on to the functions that the caller has set, along with the sprite and its tag.
 * The listener calls virtual methods, so a subclass changes the behaviour by overriding them and
 * registers nothing itself.
 */
#include "Classes/common/sprites/EventSprite.h"

#include "engine/assets/Assets.h"

namespace vortland::ZMB {

EventSprite* EventSprite::create(std::string_view path) {
    return make<EventSprite>(assets().picture(path));
}

EventSprite::EventSprite(SpriteFrame* frame) : Sprite(frame) {
    listener_ = listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                                 .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                                 .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                                 .cancelled = [this](const Touch& touch) { onTouchCancle(touch); }});
}

bool EventSprite::onTouchBegan(const Touch& touch) {
    // The function is asked last, so it does not hear of touches outside the sprite or on a hidden
    // one. Without it, the touch is claimed.
    return isContain(touch) && isVisible() && (!touchBegan || touchBegan(this, tag(), touch));
}

void EventSprite::onTouchMoved(const Touch& touch) {
    if (touchMoved && isContain(touch) && !isMoving) touchMoved(this, tag(), touch);
}

void EventSprite::onTouchEnded(const Touch& touch) {
    if (const auto& handler = isContain(touch) ? touchEndedInside : touchEndedOutside) handler(this, tag(), touch);
}

void EventSprite::onTouchCancle(const Touch& touch) {
    if (touchEndedOutside) touchEndedOutside(this, tag(), touch);
}

void EventSprite::moveWithin(const Rect& limits, Point step) {
    const Point centre = centreInWorld() + step;
    // Only the sides that the step heads for are checked. With a right limit of 100 and the centre
    // at 120, a step of -5 is taken but one of 5 is refused, on both axes together.
    const bool leaves = (step.x > 0 && centre.x > limits.right()) || (step.x < 0 && centre.x < limits.left()) ||
                        (step.y > 0 && centre.y > limits.top()) || (step.y < 0 && centre.y < limits.bottom());
    if (!leaves) setPosition(position() + step);
}

} // namespace vortland::ZMB
