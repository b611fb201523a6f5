#pragma once

#include "Classes/common/sprites/EventSprite.h"
#include "Classes/common/sprites/Fingers.h"

namespace vortland::ZMB {

/// A decoration. One finger drags it, or turns it when it starts away from the centre and moves in a curve; two
/// fingers turn and pinch it.
class MultiSprite final : public EventSprite {
public:
    static MultiSprite* create(std::string_view path);
    explicit MultiSprite(SpriteFrame* frame);

    /// The rectangle of the world that its centre stays in; the screen unless told otherwise.
    void setMoveRect(const Rect& rect) { moveRect_ = rect; }
    void setMaxScale(float scale) { maxScale_ = scale; }
    void setMinScale(float scale) { minScale_ = scale; }

private:
    enum class Mode { move, turn, undecided };

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override { fingers_.drop(touch); }
    void onTouchCancle(const Touch& touch) override { fingers_.drop(touch); }
    void exited() override { fingers_ = {}; }

    void followOneFinger(Point location, Point step);
    void decide(Point location);
    void move(Point step) { moveWithin(moveRect_, step); }
    void rote(float angle) { setRotation(rotation() + angle); }
    void scale(float stretch);

    float maxScale_ = 1;
    float minScale_ = 0.5f;
    Rect moveRect_;
    Fingers fingers_;
    Mode mode_ = Mode::undecided;
    /// Where the finger has been while the mode was undecided.
    std::vector<Point> samples_;
};

} // namespace vortland::ZMB
