/*
 * Plays effects and looped music through the engine's audio, setting the fixed volume for each
 * before it plays.
 */
#include "Classes/common/SoundPlayer.h"

#include "engine/audio/Audio.h"

namespace vortland {

void SoundPlayer::playEffect(std::string_view path) {
    audio().setEffectsVolume(soundV);
    audio().playEffect(path);
}

SoundId SoundPlayer::playEffectLoop(std::string_view path) {
    audio().setEffectsVolume(soundV);
    return audio().playEffect(path, Playback::loop);
}

void SoundPlayer::stopEffectLoop(SoundId id) {
    audio().stopEffect(id);
}

void SoundPlayer::playBackGroundMusic(std::string_view path) {
    // Without this, a second screen asking for the same track would start it again from the
    // beginning.
    if (path == currentMusic_) return;
    currentMusic_ = path;
    audio().stopMusic();
    audio().setMusicVolume(musicV);
    audio().playMusic(path, Playback::loop);
}

} // namespace vortland
