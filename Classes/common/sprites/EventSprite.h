// Pictures that answer touches themselves: one that is dragged, turned and pinched, and one that is eaten.
#pragma once

#include "engine/scene/Sprite.h"

namespace vortland::ZMB {

/// A sprite that hears touches. A subclass overrides the four handlers; the base calls the functions that are set.
class EventSprite : public Sprite {
public:
    template <class Result>
    using Handler = std::function<Result(EventSprite*, int tag, const Touch&)>;

    static EventSprite* create(std::string_view path);
    explicit EventSprite(SpriteFrame* frame);

    void setEnable(bool enable) { listener_->setEnabled(enable); }
    void setSwallowTouches(bool swallows) { listener_->setSwallows(swallows); }

    /// Returns whether to claim the touch.
    Handler<bool> touchBegan;
    Handler<void> touchMoved;
    Handler<void> touchEndedInside;
    /// Also for a touch that is cancelled.
    Handler<void> touchEndedOutside;
    /// While set, touchMoved is not called.
    bool isMoving = false;

protected:
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancle(const Touch& touch);

    bool isContain(const Touch& touch) const { return containsWorldPoint(touch.location); }
    Point centreInWorld() const { return toWorld(size().centre()); }
    float diagonal() const { return size().at(1, 1).length(); }
    /// Takes the step, unless it would carry the sprite's centre out of that rectangle of the world, or further out.
    void moveWithin(const Rect& limits, Point step);

private:
    Weak<Listener> listener_;
};

} // namespace vortland::ZMB
