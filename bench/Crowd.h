// The yardstick for drawing: a 1200 by 1000 background and a crowd of moving, animating 48 by 48 sprites.
#pragma once

#include "engine/render/RenderDevice.h"

#include <chrono>

namespace vortland {

constexpr Size kBenchWindow{960, 640};

/// Draws the crowd with OpenGL ES alone, in one call. It needs a current context that no engine is using.
class RawCrowd final {
public:
    explicit RawCrowd(int sprites);
    RawCrowd(const RawCrowd&) = delete;
    ~RawCrowd();

    /// Returns when the frame is finished.
    void drawFrame();

private:
    std::vector<Quad> quads_;
    unsigned program_;
    unsigned texture_ = 0;
    std::array<unsigned, 2> buffers_{};
    int frame_ = 0;
};

/// The mean time of a raw frame, in seconds.
double rawFrameTime(int sprites);

template <class Work>
double secondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace vortland
