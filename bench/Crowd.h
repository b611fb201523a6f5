// The yardstick for drawing: a 1200 by 1000 background and a crowd of moving, animating 48 by 48 sprites.
#pragma once

#include "engine/core/Geometry.h"

#include <chrono>

namespace vortland {

constexpr Size kBenchWindow{960, 640};

/// The mean time of a raw frame, in seconds.
double rawFrameTime(int sprites);

template <class Work>
double secondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace vortland
