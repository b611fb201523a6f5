#pragma once

#include "engine/core/Clock.h"

#include <algorithm>
#include <chrono>

namespace vortland {

/// Tells how many fixed steps real time has made due, whatever the monitor's rate.
class FramePacer final {
public:
    using Clock = std::chrono::steady_clock;

    /// After a longer stall the rest is skipped, so the game never races to catch up.
    static constexpr int kMostStepsAtOnce = 6;

    explicit FramePacer(Clock::time_point start) : next_(start) {}

    int stepsDue(Clock::time_point now) {
        if (now < next_) return 0;
        const auto due = (now - next_) / kStep + 1;
        next_ += due * kStep;
        return static_cast<int>(std::min<Clock::rep>(due, kMostStepsAtOnce));
    }

    Clock::time_point nextStep() const { return next_; }

private:
    static constexpr Clock::duration kStep = Clock::duration(std::chrono::seconds(1)) / kFramesPerSecond;

    Clock::time_point next_;
};

} // namespace vortland
