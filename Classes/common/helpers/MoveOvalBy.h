#pragma once

#include "engine/core/Geometry.h"
#include "engine/motion/Action.h"

#include <utility>

namespace vortland {

struct OvalConfig {
    /// In the space of the node's parent.
    Point centerPosition;
    /// Half the width and half the height.
    float aLength = 0;
    float bLength = 0;
    bool moveInAnticlockwise = true;
    /// The node's z during the first half of the turn, and during the second.
    std::pair<int, int> zOrder;
};

/// One turn round an ellipse, from its rightmost point.
struct MoveOvalBy {
    static Action create(float seconds, const OvalConfig& config);
    /// The same ellipse the other way round.
    static Action reverse(float seconds, OvalConfig config);
};

} // namespace vortland
