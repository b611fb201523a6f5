#pragma once

namespace vortland {

/// How far the chosen slot has come on the world map. Whatever the store holds, these are within their ranges.
struct MapProgress {
    static MapProgress read();

    /// The last level whose flag stands when the map opens.
    int newestFlag = 0;
    /// The place to centre on: the level after the latest first win, which is one past the last at the end.
    int focus = 0;
    /// Whether the newest flag has just been won, and the next is still to be revealed.
    bool hasReveal = false;
};

} // namespace vortland
