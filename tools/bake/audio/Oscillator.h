#pragma once

#include "tools/bake/audio/Glide.h"
#include "tools/bake/audio/Samples.h"

#include <random>
#include <span>

namespace vortland::bake {

/// Chance that falls the same way in every bake.
class Dice final {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    /// A number from -1 to 1.
    double operator()() { return 2.0 * engine_() / std::mt19937::max() - 1; }

private:
    std::mt19937 engine_;
};

/// A regular swing of pitch (`depth` in semitones) or of level (`depth` from 0 to 1).
struct Wobble {
    double hz = 0;
    double depth = 0;
};

/// `metal` is a struck bar: partials out of tune with each other, of which the high ones die first.
enum class Wave { sine, triangle, square, saw, metal };
enum class Noise { white, pink, brown, crackle };
enum class Vowel { a, e, i, o, u };

[[nodiscard]] Samples tone(Wave wave, double seconds, const Glide& hz, Wobble vibrato);
[[nodiscard]] Samples noise(Noise kind, double seconds, Dice& dice);

/// Rises for `attack` seconds, stays for `hold`, and dies away over the rest.
void applyEnvelope(Samples& samples, double attack, double hold);
void applyTremolo(Samples& samples, Wobble tremolo);
/// Rounds off the peaks, which adds grit; `amount` is about 2 for warmth and 10 for a roar.
void applyDrive(Samples& samples, double amount);
/// Sends the samples through a mouth that moves from vowel to vowel; `size` is 1 for a grown person.
void applyMouth(Samples& samples, std::span<const Vowel> vowels, double size);

} // namespace vortland::bake
