/*
 * Generates raw sound, pitched waves and noise, and reshapes finished samples in place. A wave is
 * computed from a phase counted in turns, which grows by `step`, the turns per sample. Noise draws
 * on the caller's dice, so each draw shifts what later calls with the same dice will get. The
 * order of the apply functions matters: drive after an envelope flattens its curve.
 */
#include "tools/bake/audio/Oscillator.h"

#include "tools/bake/audio/Filter.h"

#include <array>

namespace vortland::bake {
namespace {

double sine(double turns) {
    return std::sin(2 * std::numbers::pi * turns);
}

/// A sawtooth with its jump rounded over two samples, which would otherwise alias.
double saw(double turns, double step) {
    // With a step of 0.01, phase 0.995 gives 0.99 - 0.25 = 0.74 and phase 0.005 gives -0.74, so
    // the jump passes through 0.
    const double phase = turns - std::floor(turns);
    const double after = std::max(0.0, 1 - phase / step);
    const double before = std::max(0.0, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

double metal(double turns, double step, double t) {
    constexpr std::array kPartials{1.0, 1.51, 2.76, 4.07, 5.4, 6.83};
    double sum = 0;
    // Partials from half the sample rate up would fold back as false tones: at 5000 Hz, 4.07 stays
    // (20350 Hz) and 5.4 is left out (27000 Hz).
    for (double partial : kPartials)
        if (partial * step < 0.5) sum += sine(turns * partial) * std::exp(-t * (partial - 1)) / std::sqrt(partial);
    return sum;
}

double waveAt(Wave wave, double turns, double step, double t) {
    switch (wave) {
    case Wave::sine: return sine(turns);
    case Wave::triangle: return std::asin(sine(turns));
    // The slopes of two saws half a turn apart cancel, which leaves -1 and then 1, with both jumps
    // rounded.
    case Wave::square: return saw(turns, step) - saw(turns + 0.5, step);
    case Wave::saw: return saw(turns, step);
    case Wave::metal: return metal(turns, step, t);
    }
    return 0;
}

} // namespace

Samples tone(Wave wave, double seconds, const Glide& hz, Wobble vibrato) {
    Samples samples(samplesIn(seconds));
    double turns = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / samples.size();
        const double step = hz.at(t) * ratioOf(vibrato.depth * sine(vibrato.hz * t * seconds)) / kSampleRate;
        samples[i] = waveAt(wave, turns, step, t);
        // Adding up the steps keeps the phase unbroken while the pitch moves.
        turns += step;
    }
    return samples;
}

Samples noise(Noise kind, double seconds, Dice& dice) {
    constexpr double kCracklesPerSecond = 220;
    Samples samples(samplesIn(seconds));
    Smoother low(100), middle(700), high(5000), ember(500);
    for (float& sample : samples) {
        const double white = dice();
        switch (kind) {
        case Noise::white: sample = white; break;
        case Noise::pink: sample = 7 * low(white) + 2.6 * middle(white) + high(white); break;
        case Noise::brown: sample = low(white); break;
        case Noise::crackle:
            // The size of a throw is spread evenly from 0 to 1, so about 220 samples a second
            // start a crackle; squaring makes most of them weak.
            sample = white * ember(std::abs(dice()) < kCracklesPerSecond / kSampleRate ? std::pow(dice(), 2) : 0);
            break;
        }
    }
    return samples;
}

void applyEnvelope(Samples& samples, double attack, double hold) {
    const std::size_t risen = samplesIn(attack);
    const std::size_t held = risen + samplesIn(hold);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i < risen) samples[i] *= std::pow(sine(0.25 * i / risen), 2);
        // Halfway through the fall the level is 1/8. If attack and hold fill the samples, nothing
        // falls and the divisor is never used.
        if (i >= held) samples[i] *= std::pow(static_cast<double>(samples.size() - i) / (samples.size() - held), 3);
    }
}

// Squaring the sine doubles its rate, hence the half: 4 Hz gives four dips a second, from full
// level down to `1 - depth`.
void applyTremolo(Samples& samples, Wobble tremolo) {
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] *= 1 - tremolo.depth * std::pow(sine(tremolo.hz * i / kSampleRate / 2), 2);
}

void applyDrive(Samples& samples, double amount) {
    const float peak = peakOf(samples);
    // Silence has no peak to divide by. Otherwise the new peak is tanh(`amount`), about 0.96 for
    // 2, however loud the input was.
    if (peak == 0) return;
    for (float& sample : samples) sample = std::tanh(sample / peak * amount);
}

void applyMouth(Samples& samples, std::span<const Vowel> vowels, double size) {
    struct Formant {
        std::array<double, 5> hzByVowel;
        double resonance;
        double gain;
    };
    // The columns follow the order of `Vowel`, whose value is the index.
    constexpr std::array<Formant, 3> kFormants{{{{760, 500, 300, 480, 320}, 5, 1},
                                                {{1200, 1850, 2300, 840, 780}, 8, -0.8},
                                                {{2600, 2550, 3000, 2500, 2300}, 10, 0.4}}};
    Samples voiced;
    for (const Formant& formant : kFormants) {
        Glide hz;
        for (Vowel vowel : vowels) hz.points.push_back(formant.hzByVowel[static_cast<int>(vowel)] / size);
        Samples band = samples;
        filter(band, Pass::band, hz, formant.resonance);
        mixInto(voiced, band, 0, formant.gain);
    }
    samples = std::move(voiced);
}

} // namespace vortland::bake
