#pragma once

#include "engine/audio/SoundOutput.h"

#include <map>
#include <vector>

namespace vortland {

/// What would have been heard. Sounds are told by the end of their path, such as "sound/inapp_cash.wav".
struct SoundRecord {
    /// How often that effect has been started.
    int count(std::string_view name) const;
    bool heard(std::string_view name) const { return count(name) > 0; }
    /// The looping effects that sound now.
    std::vector<std::string> looping() const;
    /// Whether that track is on and not paused.
    bool isPlayingMusic(std::string_view name) const { return !musicPaused && music.ends_with(name); }

    /// An output that writes to this record.
    std::unique_ptr<SoundOutput> recorder();

    struct Loop {
        std::string file;
        bool paused = false;
    };

    std::map<std::string, int> started;
    std::map<SoundId, Loop> loops;
    std::string music;
    bool musicPaused = false;
    int musicStarts = 0;
};

} // namespace vortland
