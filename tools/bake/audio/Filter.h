#pragma once

#include "tools/bake/audio/Glide.h"
#include "tools/bake/audio/Samples.h"

#include <numbers>

namespace vortland::bake {

/// A gentle low-pass filter that takes one sample at a time.
class Smoother final {
public:
    explicit Smoother(double hz) : rate_(1 - std::exp(-2 * std::numbers::pi * hz / kSampleRate)) {}

    double operator()(double sample) { return level_ += rate_ * (sample - level_) + kBias; }

private:
    /// Keeps a dying level out of the denormal numbers, which are very slow.
    static constexpr double kBias = 1e-20;

    double rate_;
    double level_ = 0;
};

enum class Pass { low, band, high };

/// A resonant filter whose frequency follows `hz` over the length of the samples.
void filter(Samples& samples, Pass pass, const Glide& hz, double resonance);

/// Adds repeats, each `delay` seconds after the last, duller and `decibels` (negative) softer.
void addEcho(Samples& samples, double delay, double decibels);

/// Adds a room that rings for `seconds`, `decibels` from the level of the dry sound.
void addReverb(Channels& channels, double seconds, double decibels);

} // namespace vortland::bake
