/*
 * Basic operations on sample buffers: mixing, measuring, changing speed and finishing the ends.
 * Lengths are counted in samples and gains are plain factors, not decibels. Mixing lets a buffer
 * grow as needed, so a mix can start out empty.
 */
#include "tools/bake/audio/Samples.h"

#include <algorithm>

namespace vortland::bake {
namespace {

constexpr double kInaudibleBelowPeak = -54;
constexpr double kFadeInSeconds = 0.001;
constexpr double kFadeOutSeconds = 0.01;

// Counts the samples up to and including the last one above the floor, about 0.002 of the peak.
// {0, 0.5, 0.0005} gives 2; pure silence gives 0.
std::size_t audibleLength(const Samples& samples) {
    const double floor = peakOf(samples) * gainOf(kInaudibleBelowPeak);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), [&](float s) { return std::abs(s) > floor; });
    return samples.rend() - last;
}

// Takes an iterator, so that a reverse one fades the end with the same loop. The outermost sample
// becomes exactly 0.
void fadeFromSilence(auto sample, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) sample[i] *= static_cast<float>(i) / count;
}

} // namespace

void mixInto(Samples& mix, const Samples& part, std::size_t start, double gain) {
    mix.resize(std::max(mix.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * gain;
}

void amplify(Samples& samples, double gain) {
    for (float& sample : samples) sample *= gain;
}

Samples monoOf(const Channels& channels) {
    Samples mono;
    for (const Samples& channel : channels) mixInto(mono, channel, 0, 1.0 / channels.size());
    return mono;
}

float peakOf(const Samples& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

Samples resampled(const Samples& samples, double ratio) {
    // Neighbours beyond either end count as silence; the index is signed because the first sample
    // asks for -1.
    const auto at = [&](std::ptrdiff_t i) { return i >= 0 && i < std::ssize(samples) ? samples[i] : 0.0f; };
    Samples result(static_cast<std::size_t>(samples.size() / ratio));
    for (std::size_t i = 0; i < result.size(); ++i) {
        // A Catmull-Rom spline through the four nearest samples.
        const auto whole = static_cast<std::ptrdiff_t>(i * ratio);
        // At ratio 0.5, result 3 lies at 1.5: `whole` is 1 and `t` 0.5. Where `t` is 0 the sample
        // is kept as it is.
        const double t = i * ratio - whole;
        const double a = at(whole - 1), b = at(whole), c = at(whole + 1), d = at(whole + 2);
        result[i] = b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
    }
    return result;
}

void closeEnds(Channels& channels) {
    std::size_t length = 0;
    // The channel that rings longest decides, so that all keep the same length.
    for (const Samples& channel : channels) length = std::max(length, audibleLength(channel));
    for (Samples& channel : channels) {
        channel.resize(length);
        fadeFromSilence(channel.begin(), std::min(length, samplesIn(kFadeInSeconds)));
        fadeFromSilence(channel.rbegin(), std::min(length, samplesIn(kFadeOutSeconds)));
    }
}

// `length` must be above 0. With 100, sample 230 is added to sample 30, so a tail may go round
// more than once; shorter samples are padded with silence.
void foldIntoLoop(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

} // namespace vortland::bake
