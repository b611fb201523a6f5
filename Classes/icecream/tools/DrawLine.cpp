/*
 * Shapes a chain of cubic curves by touch and plays it on a node. One flat list of points is the
 * only record of the path: a start, then three points for each curve, so that every curve begins
 * where the one before it ends. A press adds a curve or picks a point, a drag moves the picked
 * point and redraws, and the release sends the node along the result.
 */
#include "Classes/icecream/tools/DrawLine.h"

#include "engine/motion/Actions.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace vortland {
namespace {

constexpr Colour kRed{255, 0, 0};
constexpr Colour kBlue{0, 0, 255};
constexpr Colour kYellow{255, 255, 0};
constexpr float kDotRadius = 20;
constexpr float kPointSide = 40;
constexpr float kReach = 40;
constexpr int kSegmentsPerCurve = 200;
constexpr float kSecondsPerCurve = 2;

Sketch* dot(Colour colour) {
    Sketch* sketch = Sketch::create();
    sketch->addDot({}, kDotRadius, colour);
    return sketch;
}

} // namespace

void DrawLine::init() {
    drawNode_ = add(Sketch::create());
    addDot_ = add(dot(kBlue));
}

void DrawLine::entered() {
    addDot_->setPosition(fromWorld(screenSize().at(1, 1) - Point{kReach, kReach}));
    // A node set beforehand is kept, and so is the yellow dot when the layer comes on stage again.
    if (!acctionNode_) acctionNode_ = add(dot(kYellow));
    touchListener_ = listenToTouches({
        .swallows = true,
        .began = [this](const Touch& touch) { return press(fromWorld(touch.location)); },
        .moved = [this](const Touch& touch) { drag(fromWorld(touch.location)); },
        .ended = [this](const Touch&) { release(); },
        .cancelled = [this](const Touch&) { release(); },
    });
    touchListener_->setPriority(-1);
}

void DrawLine::exited() {
    if (touchListener_) touchListener_->remove();
}

void DrawLine::setPos(std::vector<Point> points) {
    points_ = std::move(points);
    selectedIndex_.reset();
    updateDrawNode();
}

void DrawLine::updateDrawNode() {
    drawNode_->clear();
    for (const Point point : points_) drawNode_->addPoint(point, kPointSide, kRed);
    // Here i is a curve's first control point. With 6 points, i = 1 draws points 0 to 3, and i = 4
    // stops the loop, so points 4 and 5 get only their red squares.
    for (std::size_t i = 1; i + 2 < points_.size(); i += 3) {
        drawNode_->addCurve(points_[i - 1], points_[i], points_[i + 1], points_[i + 2], kSegmentsPerCurve, kWhite);
    }
}

// The first curve brings its own start point, so an empty list grows to 4 points, then to 7. The
// result tells whether a point was picked, not whether a curve was added. Where points overlap,
// the earliest in the list wins.
bool DrawLine::press(Point point) {
    const auto inReach = [point](Point other) { return distance(point, other) < kReach; };
    if (inReach(addDot_->position())) {
        if (points_.empty()) points_.push_back({100, 100});
        points_.insert(points_.end(), {{150, 200}, {150, 100}, {200, 100}});
        updateDrawNode();
    }
    selectedIndex_.reset();
    if (const auto found = std::ranges::find_if(points_, inReach); found != points_.end()) {
        selectedIndex_ = found - points_.begin();
    }
    return selectedIndex_.has_value();
}

void DrawLine::drag(Point point) {
    if (!selectedIndex_) return;
    points_[*selectedIndex_] = point;
    updateDrawNode();
}

void DrawLine::release() {
    if (!std::exchange(selectedIndex_, std::nullopt) || !acctionNode_) return;
    std::vector<Action> curves;
    for (std::size_t i = 1; i + 2 < points_.size(); i += 3) {
        curves.push_back(curveTo(kSecondsPerCurve, points_[i], points_[i + 1], points_[i + 2]));
    }
    // The last run is stopped first, or it would pull the node along together with the new one.
    acctionNode_->stopActions();
    acctionNode_->setPosition(points_.front());
    acctionNode_->run(sequence(std::move(curves)));
    if (spwanAction_) acctionNode_->run(*spwanAction_);
}

} // namespace vortland
