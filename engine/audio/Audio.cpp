/*
 * Resolves sound names to files and passes them to the output. Effects are loaded on first use and
 * remembered by name, while music is looked up at each call.
 */
#include "engine/audio/Audio.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Files.h"

namespace vortland {
namespace {

/// Finds the sound's file and hands it to `use`. Returns an empty path, and says why, when either fails.
template <class Use>
std::filesystem::path withSound(std::string_view name, Use use) {
    const auto file = files().find(name);
    const Outcome used = file ? use(*file) : Fault{"no such sound"};
    if (file && used) return *file;
    assets().reportOnce(name, used.reason());
    return {};
}

} // namespace

const std::filesystem::path& Audio::effect(std::string_view name) {
    if (const auto known = effects_.find(name); known != effects_.end()) return known->second;
    // A failure is remembered as an empty path, so a missing effect is not searched for again.
    return effects_[std::string(name)] =
               withSound(name, [this](const auto& file) { return output_->loadEffect(file); });
}

SoundId Audio::playEffect(std::string_view name, Playback playback) {
    const std::filesystem::path& file = effect(name);
    if (file.empty()) return kNoSound;
    // The id is handed out even if the output decides not to play the sound.
    output_->playEffect(++lastId_, file, playback == Playback::loop, effectsVolume_);
    return lastId_;
}

void Audio::preloadMusic(std::string_view name) {
    withSound(name, [](const auto&) { return Outcome(Done{}); });
}

void Audio::playMusic(std::string_view name, Playback playback) {
    // Stopping first means that a missing track leaves silence, not the old music.
    stopMusic();
    withSound(name, [&](const auto& file) { return output_->playMusic(file, playback == Playback::loop); });
}

} // namespace vortland
