#pragma once

#include "Classes/common/components/TouchComponent.h"
#include "Classes/common/components/ZKPolygon.h"

namespace vortland {

enum MoveComponentType {
    /// Follows the finger's steps. Released beside every target, it springs back and then reports a cancel.
    kMoveBackIfMissed,
    /// Sits under the finger, but only for as long as that keeps it inside a target.
    kMoveInsideTargets,
    /// Sits under the finger, and reports at every step which target it is over.
    kMoveReportTarget,
    /// Follows the finger's steps anywhere.
    kMoveFree,
};

/// Lets its owner be dragged, onto targets that are shapes in the world.
class TouchMoveComponent final : public TouchComponent {
public:
    static constexpr int kNoTarget = -1;

    static TouchMoveComponent* create() { return make<TouchMoveComponent>(); }

    void setMoveType(MoveComponentType type) { moveType_ = type; }
    /// Whether the owner is raised above its siblings for a drag; it is unless told otherwise.
    void setBrintTop(bool raises) { brintTop_ = raises; }
    void setTargets(std::vector<Ref<ZKPolygon>> targets) { targets_ = std::move(targets); }
    /// Adds one.
    void setTarget(ZKPolygon* target) { targets_.emplace_back(target); }
    /// The point of the owner that must lie in a target, as fractions of its size; its middle unless told otherwise.
    void setCheckPoint(Point fraction) { checkPoint_ = fraction; }
    /// For kMoveInsideTargets, in place of the check point: a shape in the owner's space that must lie wholly inside.
    void setCheckPolygon(ZKPolygon* shape) { checkPolygon_ = shape; }
    /// Where the owner springs back to; unless told otherwise, where it was when it was first dragged.
    void setOrnagnalPos(Point position) { ornagnalPos_ = position; }

    /// Where the finger was last, in the world.
    Point getLocationPoint() const { return locationPoint_; }
    /// Where in the world the check point would be with the owner at that position.
    Point getCheckPointInPoints(Point position) const;
    int getTargetIndex(Point world) const;
    void backToStart();

private:
    bool touchBeganLis(const Touch& touch) override;
    void touchMoveLis(const Touch& touch) override;
    void touchEndLis(const Touch& touch) override;
    void touchCanceLis(const Touch& touch) override;

    int targetAt(Point position) const { return getTargetIndex(getCheckPointInPoints(position)); }
    bool fitsTargetAt(const Touch& touch) const;
    void bakeToStartEnd();
    void lowerAndCancel();

    MoveComponentType moveType_ = kMoveFree;
    bool brintTop_ = true;
    std::vector<Ref<ZKPolygon>> targets_;
    Point checkPoint_{0.5f, 0.5f};
    Ref<ZKPolygon> checkPolygon_;
    Point locationPoint_;
    /// The owner's z before it was raised. It is forgotten, and the owner stays on top, when a drag ends well.
    std::optional<int> savedZOrder_;
    std::optional<Point> ornagnalPos_;
    Timer springingBack_;
};

} // namespace vortland
