/*
 * Builds the stock actions on top of tween, callWithNode and delay, which do the timing. A timed
 * one pairs a function that reads the node's state at the start with one that sets the node for
 * progress t; since the reading waits until the start, a repeated action sets off from wherever
 * the node then is. Absolute movements go through follow, which overwrites the position at each
 * step, and relative ones through shift, which keeps what others changed in between. The lambdas
 * hold their arguments by value, so an action can outlive the call that built it.
 */
#include "engine/motion/Actions.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace vortland {
namespace {

/// Puts the node at `path(start, t)`.
template <class Path>
Action follow(float seconds, Path path) {
    return tween(
        seconds, [](Node& node) { return node.position(); },
        [path = std::move(path)](Node& node, Point start, float t) { node.setPosition(path(start, t)); });
}

/// Adds `offset(t)` to wherever the node would otherwise be.
template <class Offset>
Action shift(float seconds, Offset offset) {
    // `start` is where the node would be without this action; `lastSet` is what this action wrote
    // last, so that a change made by others shows up as a difference.
    struct Track {
        Point start;
        Point lastSet;
    };
    return tween(
        seconds,
        [](Node& node) {
            return Track{node.position(), node.position()};
        },
        [offset](Node& node, Track& track, float t) {
            // With an offset of 10 from 0, half way sets 5. If something else then moves the node
            // to 8, start becomes 3 and the end is 13, so both movements count in full.
            track.start += node.position() - track.lastSet;
            track.lastSet = track.start + offset(t);
            node.setPosition(track.lastSet);
        });
}

Point hop(float t, float height, int jumps) {
    // Each jump is a parabola that peaks at phase 0.5: with two jumps, t = 0.25 is the top of the
    // first. At t = 1 the phase wraps to 0, which lands the node exactly.
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return {0, 4 * height * phase * (1 - phase)};
}

/// Passes each point in the direction from the one before it to the one after it.
Point pointOnSpline(const std::vector<Point>& points, float t) {
    // The list must not be empty, which splineThrough ensures. A single point works: each
    // neighbour is then that point itself.
    const int last = static_cast<int>(points.size()) - 1;
    const float along = t * static_cast<float>(last);
    // With four points, t = 0.5 gives along = 1.5, the middle of stretch 1. At t = 1 along is 3,
    // and the clamp keeps to stretch 2 with a local progress of 1.
    const int stretch = std::clamp(static_cast<int>(along), 0, std::max(0, last - 1));
    const auto at = [&](int offset) { return points[std::clamp(stretch + offset, 0, last)]; };
    // The slope at a point is half the way between its neighbours, and a Bézier control point lies
    // a third of the slope away, hence the sixth.
    return pointOnCurve(at(0), at(0) + (at(1) - at(-1)) / 6, at(1) - (at(2) - at(0)) / 6, at(1),
                        along - static_cast<float>(stretch));
}

float rotationOf(Node& node) {
    return node.rotation();
}

Action fadeTo(float seconds, float opacity) {
    return tween(
        seconds, [](Node& node) { return node.opacity(); },
        [opacity](Node& node, float from, float t) { node.setOpacity(mix(from, opacity, t)); });
}

} // namespace

Point pointOnCurve(Point start, Point control1, Point control2, Point end, float t) {
    const float rest = 1 - t;
    return start * (rest * rest * rest) + control1 * (3 * rest * rest * t) + control2 * (3 * rest * t * t) +
           end * (t * t * t);
}

Action moveTo(float seconds, Point target) {
    return follow(seconds, [target](Point start, float t) { return mix(start, target, t); });
}

Action moveBy(float seconds, Point offset) {
    return shift(seconds, [offset](float t) { return offset * t; });
}

Action jumpTo(float seconds, Point target, float height, int jumps) {
    return follow(seconds, [=](Point start, float t) { return mix(start, target, t) + hop(t, height, jumps); });
}

Action jumpBy(float seconds, Point offset, float height, int jumps) {
    return shift(seconds, [=](float t) { return offset * t + hop(t, height, jumps); });
}

Action curveTo(float seconds, Point control1, Point control2, Point target) {
    return follow(seconds, [=](Point start, float t) { return pointOnCurve(start, control1, control2, target, t); });
}

Action splineThrough(float seconds, std::vector<Point> points) {
    // No points still take up the time, so a sequence around this keeps its rhythm.
    if (points.empty()) return delay(seconds);
    return follow(seconds, [points = std::move(points)](Point, float t) { return pointOnSpline(points, t); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(
        seconds,
        [](Node& node) {
            return Point{node.scaleX(), node.scaleY()};
        },
        [=](Node& node, Point from, float t) { node.setScale(mix(from.x, scaleX, t), mix(from.y, scaleY, t)); });
}

Action rotateTo(float seconds, float angle) {
    return tween(seconds, rotationOf, [angle](Node& node, float from, float t) {
        // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the turn runs from
        // -10, the same direction as 350, up to 10.
        node.setRotation(angle - std::remainder(angle - from, 360.0f) * (1 - t));
    });
}

Action rotateBy(float seconds, float angle) {
    // The angle is not reduced to one turn, so 720 spins the node round twice.
    return tween(seconds, rotationOf, [angle](Node& node, float from, float t) { node.setRotation(from + angle * t); });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action animate(Animation* animation) {
    const auto count = static_cast<int>(animation->frames().size());
    // An animation without frames gives the empty action; the clamp below would have no valid
    // range.
    if (count == 0) return {};
    // The cast is done once per start. A node that is no sprite yields null and merely waits out
    // the duration.
    return tween(
        animation->duration(), [](Node& node) { return dynamic_cast<Sprite*>(&node); },
        [animation = Ref(animation), count](Node&, Sprite* sprite, float t) {
            // Four frames at t = 0.5 give index 2; t = 1 would give 4 and is held at 3.
            const int index = std::clamp(static_cast<int>(t * static_cast<float>(count)), 0, count - 1);
            if (sprite) sprite->setFrame(animation->frames()[index]);
        });
}

Action animate(std::string_view animationName) {
    return animate(assets().animation(animationName));
}

Action show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}

Action place(Point position) {
    return callWithNode([position](Node& node) { node.setPosition(position); });
}

Action removeSelf() {
    return callWithNode([](Node& node) { node.remove(); });
}

} // namespace vortland
