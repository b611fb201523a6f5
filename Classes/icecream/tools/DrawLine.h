// Tools for developers, which no screen of the app uses.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/Sketch.h"

#include <optional>

namespace vortland {

/// Lay it over a scene to shape a path of cubic Bézier curves. The blue dot adds a curve, the red points can be
/// dragged, and letting go of one plays the path on a node.
class DrawLine final : public Layer {
public:
    static DrawLine* create() { return make<DrawLine>(); }

    /// The node that travels the path; a yellow dot when none has been set by the time the layer comes on stage.
    Node* getAcctionNode() const { return acctionNode_; }
    void setAcctionNode(Node* node) { acctionNode_ = node; }
    /// Runs on that node alongside the path.
    const std::optional<Action>& getSpwanAction() const { return spwanAction_; }
    void setSpwanAction(std::optional<Action> action) { spwanAction_ = std::move(action); }

    /// A start point, then two control points and an end point for each curve. Points left over after the last whole
    /// curve are drawn, but not travelled.
    void setPos(std::vector<Point> points);
    void updateDrawNode();

private:
    void init() override;
    void entered() override;
    void exited() override;

    bool press(Point point);
    void drag(Point point);
    void release();

    Ref<Node> acctionNode_;
    std::optional<Action> spwanAction_;
    std::vector<Point> points_;
    Sketch* drawNode_ = nullptr;
    Sketch* addDot_ = nullptr;
    std::optional<std::size_t> selectedIndex_;
    Weak<Listener> touchListener_;
};

} // namespace vortland
