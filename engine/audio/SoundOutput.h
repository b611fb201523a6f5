#pragma once

#include "engine/core/Result.h"

#include <filesystem>
#include <memory>

namespace vortland {

/// Names one playing of an effect.
using SoundId = int;
constexpr SoundId kNoSound = -1;

/// Where sound goes. This base is the silent output; volumes run from 0 to 1.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    virtual Outcome loadEffect(const std::filesystem::path&) { return Done{}; }
    /// The effect has been loaded.
    virtual void playEffect(SoundId, const std::filesystem::path&, bool /*loop*/, float /*volume*/) {}
    virtual void setEffectPaused(SoundId, bool) {}
    virtual void stopEffect(SoundId) {}

    virtual Outcome playMusic(const std::filesystem::path&, bool /*loop*/) { return Done{}; }
    virtual void setMusicPaused(bool) {}
    virtual void setMusicVolume(float) {}
    virtual void stopMusic() {}
};

Result<std::unique_ptr<SoundOutput>> openSoundDevice();

} // namespace vortland
