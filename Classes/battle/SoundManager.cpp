/*
 * Forwards tracks and effects to the audio engine. An effect is dropped when its switch is off,
 * while a track is started first and then paused.
 */
#include "Classes/battle/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/store/Store.h"

namespace vortland {

bool SoundManager::cheakEffectState() {
    return store().getInt(kEffectsSwitchKey, 1) == 1;
}

void SoundManager::playMusic(std::string_view file) {
    audio().playMusic(file);
    if (store().getInt(kMusicSwitchKey, 1) == 0) audio().pauseMusic();
}

void SoundManager::playEffect(std::string_view file) {
    if (cheakEffectState()) audio().playEffect(file);
}

} // namespace vortland
