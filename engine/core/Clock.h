#pragma once

#include <cmath>

namespace vortland {

constexpr int kFramesPerSecond = 60;

/// Game time advances by this many seconds in every frame, on any monitor.
constexpr double kFrameTime = 1.0 / kFramesPerSecond;

/// Rounds to microseconds, so that ten times 0.1f is one second.
inline double exactSeconds(float seconds) {
    return seconds > 0 ? std::round(seconds * 1e6) / 1e6 : 0;
}

/// Whether `moment` has come by `now`, forgiving the rounding of summed frame times.
constexpr bool hasCome(double moment, double now) {
    return moment <= now + 1e-6;
}

} // namespace vortland
