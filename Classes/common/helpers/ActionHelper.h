// Stateless helpers that screens use everywhere: stock movements here, and conversions in NodalHelper.h.
#pragma once

#include "engine/scene/Node.h"

#include <span>

namespace vortland {

/// The side of the screen that a node flies in from.
enum ShowDirection { kShowTop, kShowBottom, kShowLeft, kShowRight };

struct ScaleStep {
    float seconds;
    float scaleX;
    float scaleY;
};

/// Positions are in the space of the node's parent, unless a call says otherwise. Any callback may be empty.
struct ActionHelper {
    using Callback = std::function<void()>;

    /// Puts the node just outside that side of the screen, level with `position`.
    static void setStartPostion(Node* node, Point position, ShowDirection from);
    static void showBackInOut(Node* node, Point position, ShowDirection from, Callback arrived, float seconds);
    static void showBouce(Node* node, Point position, ShowDirection from, Callback arrived, float seconds);
    static void showEaseElastic(Node* node, Point position, ShowDirection from, Callback arrived, float seconds);
    /// In an arc from the bottom-left corner for kShowLeft, and otherwise from the bottom-right.
    static void showBezier(Node* node, Point position, ShowDirection from, Callback arrived, float seconds);

    /// An action, so stopping the node's actions cancels it.
    static void delayFunc(float seconds, Node* node, Callback callback);

    static Action createUpDownPrompt();
    static Action createScaleAction();
    /// A short squash that ends at about full size.
    static Action getScaleBtnAction();
    static Action scaleThrough(std::span<const ScaleStep> steps);

    // Hints: the node shows a movement, hides for a while, and starts again, for ever.
    static void runMoveHideAction(Node* node, Point start, Point end, float seconds);
    /// These three points are in the world; each leg takes `seconds`.
    static void runMoveTwoHideAction(Node* node, Point start, Point middle, Point end, float seconds);
    static void runMoveOvalByHideAction(Node* node, Point center, float a, float b, float seconds, bool anticlockwise);
};

} // namespace vortland
