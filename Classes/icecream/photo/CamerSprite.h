#pragma once

#include "Classes/common/sprites/EventSprite.h"
#include "Classes/common/sprites/Fingers.h"

namespace vortland {

/// A photo that one finger drags, and two turn and pinch. Its rectangles and points are in the world.
class CamerSprite final : public ZMB::EventSprite {
public:
    static CamerSprite* createWithTex(Texture* texture) { return make<CamerSprite>(SpriteFrame::of(texture)); }
    explicit CamerSprite(SpriteFrame* frame);

    /// Only the fingers that land here hold it.
    void setFocusrect(const Rect& rect) { focusRect_ = rect; }
    /// Its centre stays in here; the screen unless told otherwise.
    void setMoveRect(const Rect& rect) { moveRect_ = rect; }
    /// What it turns and grows about, in place of the point between the fingers.
    void setCenterPoint(Point pivot) { centerPoint_ = pivot; }

private:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override { fingers_.drop(touch); }
    void onTouchCancle(const Touch& touch) override { fingers_.drop(touch); }

    void move(Point step) { moveWithin(moveRect_, step); }
    void rote(float angle) { setRotation(rotation() + angle); }
    void scale(float stretch);

    Rect focusRect_;
    Rect moveRect_;
    std::optional<Point> centerPoint_;
    ZMB::Fingers fingers_;
};

} // namespace vortland
