#pragma once

#include "tools/bake/audio/Samples.h"
#include "tools/bake/audio/Script.h"

namespace vortland::bake {

/// Reads the path of a sound in the package, which must end in ".wav" or ".mp3".
[[nodiscard]] std::string readAudioName(Words& line);

/// The bytes of a 16-bit WAV file or a gapless MP3 file, as the ending of `name` asks.
[[nodiscard]] std::string encodeAudio(std::string_view name, const Channels& channels);

} // namespace vortland::bake
