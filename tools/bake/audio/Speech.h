#pragma once

#include "tools/bake/audio/Samples.h"

#include <string>

namespace vortland::bake {

struct Utterance {
    std::string text;
    std::string voice = "en-us"; ///< as eSpeak NG names it, with a variant after a `+`
    int wordsPerMinute = 150;
};

/// Nothing, when eSpeak NG is not installed or has no such voice.
[[nodiscard]] Samples speak(const Utterance& utterance);

} // namespace vortland::bake
