#include "Classes/icecream/tools/DrawLine.h"

#include "engine/motion/Actions.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace vortland {
namespace {

constexpr Colour kRed{255, 0, 0};
constexpr Colour kBlue{0, 0, 255};
constexpr Colour kYellow{255, 255, 0};
constexpr float kDotRadius = 20;
constexpr Size kPointSize{40, 40};
constexpr float kReach = 40;
constexpr int kSegmentsPerCurve = 200;
constexpr float kSecondsPerCurve = 2;

} // namespace

/// Shapes of plain colour.
class DrawLine::Sketch final : public Node {
public:
    static Sketch* dot(Colour colour) {
        constexpr int kWedges = 36;
        const auto rim = [](int wedge) {
            const float angle = radians(360.0f * static_cast<float>(wedge) / kWedges);
            return Point{std::cos(angle), std::sin(angle)} * kDotRadius;
        };
        auto* sketch = make<Sketch>();
        for (int i = 0; i < kWedges; ++i) sketch->shapes_.push_back({{Point{}, rim(i), rim(i + 1), Point{}}, colour});
        return sketch;
    }

    void clear() { shapes_.clear(); }

    void box(const Rect& box, Colour colour) {
        shapes_.push_back(
            {{box.origin, {box.right(), box.bottom()}, {box.right(), box.top()}, {box.left(), box.top()}}, colour});
    }

    void line(Point from, Point to, Colour colour) {
        if (from == to) return;
        const Point aside = Point{from.y - to.y, to.x - from.x} / distance(from, to);
        shapes_.push_back({{from - aside, to - aside, to + aside, from + aside}, colour});
    }

private:
    struct Shape {
        std::array<Point, 4> corners;
        Colour colour;
    };

    void draw(Canvas& canvas, const Pen& pen) override {
        for (const Shape& shape : shapes_) {
            Quad quad;
            std::ranges::transform(shape.corners, quad.begin(), [&](Point corner) {
                return Vertex{pen.toWorld(corner), {}, Ink::of(shape.colour, pen.opacity)};
            });
            canvas.quad(canvas.white(), quad);
        }
    }

    std::vector<Shape> shapes_;
};

void DrawLine::init() {
    drawNode_ = add(make<Sketch>());
    addDot_ = add(Sketch::dot(kBlue));
}

void DrawLine::entered() {
    addDot_->setPosition(fromWorld(screenSize().at(1, 1) - Point{kReach, kReach}));
    if (!acctionNode_) acctionNode_ = add(Sketch::dot(kYellow));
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
    for (const Point point : points_) drawNode_->box(Rect::around(point, kPointSize), kRed);
    for (std::size_t i = 1; i + 2 < points_.size(); i += 3) {
        const auto at = [&](int segment) {
            return pointOnCurve(points_[i - 1], points_[i], points_[i + 1], points_[i + 2],
                                static_cast<float>(segment) / kSegmentsPerCurve);
        };
        for (int segment = 0; segment < kSegmentsPerCurve; ++segment) {
            drawNode_->line(at(segment), at(segment + 1), kWhite);
        }
    }
}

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
    acctionNode_->stopActions();
    acctionNode_->setPosition(points_.front());
    acctionNode_->run(sequence(std::move(curves)));
    if (spwanAction_) acctionNode_->run(*spwanAction_);
}

} // namespace vortland
