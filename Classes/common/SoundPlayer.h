#pragma once

#include "Classes/common/SingleInstance.h"
#include "engine/audio/SoundOutput.h"

#include <string>

namespace vortland {

/// Effects and music for apps built on the framework.
class SoundPlayer final : public SingleInstance<SoundPlayer> {
public:
    void playEffect(std::string_view path);
    SoundId playEffectLoop(std::string_view path);
    void stopEffectLoop(SoundId id);
    /// Leaves everything playing: a loop is stopped only by whoever holds its id.
    void stopAllEffect() {}

    /// Loops the track. Asking for the track that was started last changes nothing.
    void playBackGroundMusic(std::string_view path);

private:
    static constexpr float soundV = 1.0f;
    static constexpr float musicV = 0.8f;

    std::string currentMusic_;
};

} // namespace vortland
