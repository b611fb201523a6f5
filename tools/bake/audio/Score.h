#pragma once

#include "tools/bake/audio/Notation.h"

namespace vortland::bake {

/// All that one instrument plays in a piece.
struct Voice {
    Instrument instrument;
    double gain = 0; ///< decibels, after every voice has been brought to the same loudness
    double pan = 0;  ///< -1 is left, 1 right
    int lowest = 48; ///< where the notes of chords start
    std::vector<Note> notes;
};

/// A piece of music with its arrangement written out.
struct Score {
    std::string name;
    bool loops = false;
    double level = 0; ///< decibels from the usual loudness of music
    double seconds = 0;
    std::vector<Voice> voices;
};

[[nodiscard]] Score readScore(const Source& source);

[[nodiscard]] Channels render(const Score& score);

} // namespace vortland::bake
