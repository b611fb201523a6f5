// The stock actions. Times are in seconds, points in the space of the node's parent, angles in degrees clockwise.
// A "by" movement adds to whatever else moves the node meanwhile; a "to" movement ends exactly on its target.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/motion/Action.h"

#include <string_view>

namespace vortland {

class Animation;

Action moveTo(float seconds, Point target);
Action moveBy(float seconds, Point offset);
Action jumpTo(float seconds, Point target, float height, int jumps = 1);
Action jumpBy(float seconds, Point offset, float height, int jumps = 1);
/// A cubic Bézier curve from where the node stands.
Action curveTo(float seconds, Point control1, Point control2, Point target);
/// A smooth line through all the points, each stretch taking the same time.
Action splineThrough(float seconds, std::vector<Point> points);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
/// Turns the shorter way round.
Action rotateTo(float seconds, float angle);
Action rotateBy(float seconds, float angle);

Action fadeIn(float seconds);
Action fadeOut(float seconds);

/// For sprites. It stays on the last frame.
Action animate(Animation* animation);
Action animate(std::string_view animationName);

Action show();
Action hide();
Action place(Point position);
Action removeSelf();

/// The point at `t`, from 0 to 1, of a cubic Bézier curve.
Point pointOnCurve(Point start, Point control1, Point control2, Point end, float t);

} // namespace vortland
