#pragma once

#include "tools/bake/audio/Samples.h"

#include <optional>
#include <span>
#include <string_view>

namespace vortland::bake {

/// A preset of the General MIDI sound font.
struct Instrument {
    int bank = 0;
    int program = 0;
};

struct Note {
    double start;  ///< seconds
    double length; ///< seconds
    int key;       ///< 60 is middle C
    int velocity;  ///< 1 to 127
};

[[nodiscard]] std::optional<Instrument> instrumentNamed(std::string_view name);

/// The key that strikes a drum of the instruments "drums" and "orchestra-drums".
[[nodiscard]] std::optional<int> drumNamed(std::string_view name);

/// Plays the notes, dry and in stereo, and lets the last ones ring out.
[[nodiscard]] Channels perform(Instrument instrument, std::span<const Note> notes);

} // namespace vortland::bake
