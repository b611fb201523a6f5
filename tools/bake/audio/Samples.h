#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace vortland::bake {

constexpr int kSampleRate = 44100;

/// One channel, with full scale at ±1.
using Samples = std::vector<float>;
/// One channel (effects) or two of equal length (music).
using Channels = std::vector<Samples>;

inline std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

inline double gainOf(double decibels) {
    return std::pow(10.0, decibels / 20);
}

inline double ratioOf(double semitones) {
    return std::exp2(semitones / 12);
}

/// Adds `part` from sample `start` on; `mix` grows to hold it.
void mixInto(Samples& mix, const Samples& part, std::size_t start = 0, double gain = 1);

void amplify(Samples& samples, double gain);

[[nodiscard]] Samples monoOf(const Channels& channels);

[[nodiscard]] float peakOf(const Samples& samples);

/// Plays the samples `ratio` times as fast, as a tape would.
[[nodiscard]] Samples resampled(const Samples& samples, double ratio);

/// Drops the inaudible end, and fades both ends so that they cannot click.
void closeEnds(Channels& channels);

/// Wraps whatever rings on after `length` round to the start, so that the end runs into the beginning.
void foldIntoLoop(Samples& samples, std::size_t length);

} // namespace vortland::bake
