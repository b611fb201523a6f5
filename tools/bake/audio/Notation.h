#pragma once

#include "tools/bake/audio/Instruments.h"
#include "tools/bake/audio/Script.h"

#include <algorithm>

namespace vortland::bake {

struct Chord {
    int root = 0; ///< semitones above C
    std::vector<int> intervals;
};

/// A written pitch: a key, or a note of whichever chord is sounding.
struct Pitch {
    enum class Kind { key, drum, degree, wholeChord };
    Kind kind = Kind::key;
    int value = 0;

    [[nodiscard]] bool needsChord() const { return kind == Kind::degree || kind == Kind::wholeChord; }

    /// The keys to press, `up` semitones higher. A chord's root, or all of it, lies in the octave from `lowest`.
    [[nodiscard]] std::vector<int> keys(const Chord& chord, int lowest, int up) const;
};

/// Pitches that are struck together. Times are in steps.
struct Stroke {
    std::vector<Pitch> pitches;
    double start = 0;
    double length = 0;
    int velocity = 88;
    bool staccato = false;

    /// How long the keys stay down: never quite until the next stroke, which may want the same keys.
    [[nodiscard]] double heldFor() const { return staccato ? length / 2 : length - std::min(length / 8, 0.2); }
};

struct Phrase {
    std::vector<Stroke> strokes;
    double steps = 0;

    /// Appends the notes on the rest of the line. A `|` is a mistake unless whole bars of `barSteps` precede it.
    void read(Words& line, double barSteps);

private:
    void append(const Words& line, std::string_view word);

    double length_ = 1; ///< of the last note, which the next one keeps unless it states its own
};

[[nodiscard]] Instrument readInstrument(Words& line);
/// "c4" is middle C; "f#3" and "bb5" are sharp and flat.
[[nodiscard]] int keyIn(const Words& line, std::string_view word);
/// "D", "F#m", "Bb7" …
[[nodiscard]] Chord chordIn(const Words& line, std::string_view word);
/// Takes a closing "*3" off the word and returns the number, or 1.
int takeRepeats(const Words& line, std::string_view& word);

} // namespace vortland::bake
