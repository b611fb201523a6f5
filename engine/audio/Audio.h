// Sound effects and one track of music, by file name. A missing sound is logged once and stays silent.
#pragma once

#include "engine/audio/SoundOutput.h"
#include "engine/core/Text.h"

namespace vortland {

enum class Playback { once, loop };

class Audio final {
public:
    explicit Audio(std::unique_ptr<SoundOutput> output) : output_(std::move(output)) {}

    void preloadEffect(std::string_view name) { effect(name); }
    /// kNoSound when the effect is missing. The calls that take an id ignore that, and one whose sound is over.
    SoundId playEffect(std::string_view name, Playback playback = Playback::once);
    void pauseEffect(SoundId id) { output_->setEffectPaused(id, true); }
    void resumeEffect(SoundId id) { output_->setEffectPaused(id, false); }
    void stopEffect(SoundId id) { output_->stopEffect(id); }
    /// From 0 to 1, for effects started from now on.
    void setEffectsVolume(float volume) { effectsVolume_ = volume; }

    /// Music is streamed, so this only makes sure that the track is there.
    void preloadMusic(std::string_view name);
    /// Replaces the track that was playing.
    void playMusic(std::string_view name, Playback playback = Playback::once);
    void pauseMusic() { output_->setMusicPaused(true); }
    void resumeMusic() { output_->setMusicPaused(false); }
    void stopMusic() { output_->stopMusic(); }
    void setMusicVolume(float volume) { output_->setMusicVolume(volume); }

private:
    /// Empty when it is missing.
    const std::filesystem::path& effect(std::string_view name);

    std::unique_ptr<SoundOutput> output_;
    NameMap<std::filesystem::path> effects_;
    float effectsVolume_ = 1;
    SoundId lastId_ = 0;
};

Audio& audio();

} // namespace vortland
