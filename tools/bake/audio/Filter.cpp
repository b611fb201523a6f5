/*
 * Changes the colour and space of sounds that are already made, in place. The swept filter keeps
 * the length, while the echo lengthens its samples so that the repeats can die away. The reverb
 * folds its channels to mono, pads them with silence for the tail, smears the attacks in diffuse
 * and lets ring spread the result over two ears. Each ear is then scaled against the energy of its
 * dry channel and mixed in.
 */
#include "tools/bake/audio/Filter.h"

#include <array>
#include <numeric>

namespace vortland::bake {
namespace {

// The tangent in filter grows without bound towards half the sample rate, so the cutoff stops
// short of it.
constexpr double kHighestCutoff = 0.45 * kSampleRate;
// In decibels: a thousandth of the amplitude, at which an echo or a room counts as over.
constexpr double kDiedAway = -60;
constexpr double kWallHz = 5500;
constexpr double kBoomHz = 160;

// Delays in samples; primes, so that no two lines ever fall in step.
constexpr std::array kDiffuserDelays{149, 233, 383, 601};
constexpr std::array kRoomDelays{1109, 1321, 1559, 1801, 2063, 2357, 2689, 3037};

double energyOf(const Samples& samples) {
    return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
}

// A circular buffer that starts silent. The oldest sample lies in the slot that push overwrites,
// so read it before pushing.
class DelayLine final {
public:
    explicit DelayLine(std::size_t length) : samples_(length) {}

    [[nodiscard]] float oldest() const { return samples_[next_]; }

    void push(float sample) {
        samples_[next_] = sample;
        if (++next_ == samples_.size()) next_ = 0;
    }

private:
    Samples samples_;
    std::size_t next_ = 0;
};

/// Takes the bass out and smears every attack with all-pass filters.
void diffuse(Samples& samples) {
    constexpr float kFeedback = 0.6f;
    Smoother boom(kBoomHz);
    for (float& sample : samples) sample -= boom(sample);
    for (int delay : kDiffuserDelays) {
        DelayLine line(delay);
        for (float& sample : samples) {
            // A single 1 comes out as -0.6 at once, 0.64 one delay later, then 0.384 and so on:
            // smeared in time, but equally strong at every frequency. The tiny constant keeps the
            // line out of the denormal numbers.
            const float fed = sample + kFeedback * line.oldest() + 1e-20f;
            sample = line.oldest() - kFeedback * fed;
            line.push(fed);
        }
    }
}

/// A network of delays that feed each other; two different sums of them are what the two ears hear.
Channels ring(const Samples& input, double seconds) {
    struct Path {
        DelayLine line;
        double loss;
        Smoother wall{kWallHz};
    };
    std::vector<Path> paths;
    // Longer lines lose more on each trip, so that all die away together: a line a tenth as long
    // as the ring loses 6 dB a trip and reaches -60 dB after ten.
    for (int delay : kRoomDelays) paths.push_back({DelayLine(delay), gainOf(kDiedAway * delay / samplesIn(seconds))});

    Channels ears(2, Samples(input.size()));
    for (std::size_t i = 0; i < input.size(); ++i) {
        double shared = 0;
        // Taking a quarter of the sum from each of the eight lines mixes them without changing
        // their total energy: a lone 1 becomes 0.75 and seven times -0.25, whose squares add up to
        // 1. The sum must be complete before the first push replaces an oldest sample.
        for (const Path& path : paths) shared += path.line.oldest() * 2 / kRoomDelays.size();
        for (std::size_t p = 0; p < kRoomDelays.size(); ++p) {
            Path& path = paths[p];
            const float heard = path.line.oldest();
            // Even lines go to the left ear and odd ones to the right, two of each four with their
            // sign flipped.
            ears[p % 2][i] += p & 2 ? heard : -heard;
            path.line.push(input[i] + path.wall(heard - shared) * path.loss);
        }
    }
    return ears;
}

} // namespace

void filter(Samples& samples, Pass pass, const Glide& hz, double resonance) {
    // A state-variable filter with trapezoidal integrators, which stays stable however fast it is swept.
    constexpr std::size_t kRetuneEvery = 8;
    double g = 0, bandState = 0, lowState = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % kRetuneEvery == 0) {
            const double cutoff = std::min(hz.at(static_cast<double>(i) / samples.size()), kHighestCutoff);
            g = std::tan(std::numbers::pi * cutoff / kSampleRate);
        }
        // Band, low and high depend on each other within the same sample; this is that loop solved
        // for band.
        const double band = (bandState + g * (samples[i] - lowState)) / (1 + g * (g + 1 / resonance));
        const double low = lowState + g * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        const double high = samples[i] - band / resonance - low;
        // Dividing band by the resonance gives the band-pass a gain of 1 at its centre, however
        // narrow it is.
        samples[i] = pass == Pass::low ? low : pass == Pass::band ? band / resonance : high;
    }
}

void addEcho(Samples& samples, double delay, double decibels) {
    const std::size_t gap = samplesIn(delay);
    const double feedback = gainOf(decibels);
    // Room for the repeats to fall by 60 dB: a delay of 0.5 s at -6 dB adds 5 s. The decibels must
    // be below zero, or the repeats would not fade.
    samples.resize(samples.size() + samplesIn(delay * kDiedAway / decibels));
    Smoother wall(kWallHz);
    // Going upwards, each sample reads one that already holds earlier repeats, which is what makes
    // the echo repeat and grow duller every time.
    for (std::size_t i = gap; i < samples.size(); ++i) samples[i] += wall(samples[i - gap]) * feedback;
}

void addReverb(Channels& channels, double seconds, double decibels) {
    Samples input = monoOf(channels);
    input.resize(input.size() + samplesIn(seconds));
    diffuse(input);
    const Channels room = ring(input, seconds);
    for (std::size_t c = 0; c < channels.size(); ++c) {
        const double wet = energyOf(room[c]);
        // Energy goes with the square of the amplitude, hence the root: a room with four times the
        // dry energy, asked for at -6 dB, is scaled by about 0.5 * 0.5. A silent room gets 0
        // instead of a division by zero.
        mixInto(channels[c], room[c], 0, wet > 0 ? gainOf(decibels) * std::sqrt(energyOf(channels[c]) / wet) : 0);
    }
}

} // namespace vortland::bake
