/*
 * Plays effects and music through SDL_mixer. `openSoundDevice` starts SDL audio and opens the
 * mixer before it creates a SoundDevice, whose destructor closes both. Effects and music are mixed
 * at a quarter of their volume, and the limiter, run on the finished mix, raises the sum again as
 * far as it fits.
 */
#include "engine/audio/SoundOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <span>

namespace vortland {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kVoices = 32;

/// Everything is mixed this many times too quietly, so that the sum has room; the limiter makes up for it.
constexpr float kHeadroom = 4;

/// Copies of one effect that start together would only add up to one too loud.
constexpr Uint64 kRetriggerMilliseconds = 40;

// Full volume is 128 / 4 = 32 and half is 16; anything below 1/32 of full volume rounds down to
// silence.
int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME / kHeadroom);
}

/// Turns the mix down at once where it would clip, and lets it come back over a fraction of a second.
class Limiter final {
public:
    // The mixer calls this with its output buffer, and the gain carries over from one buffer to
    // the next. A sample of 20000 at gain 4 would reach 80000, so the gain drops to about 29490 /
    // 20000 = 1.47 and then creeps back towards 4.
    static void apply(void* limiter, Uint8* bytes, int count) {
        float& gain = static_cast<Limiter*>(limiter)->gain_;
        for (Sint16& sample : std::span(reinterpret_cast<Sint16*>(bytes), count / sizeof(Sint16))) {
            const auto value = static_cast<float>(sample);
            gain += (kHeadroom - gain) * kRecovery;
            if (std::abs(value) * gain > kCeiling) gain = kCeiling / std::abs(value);
            sample = static_cast<Sint16>(value * gain);
        }
    }

private:
    static constexpr float kCeiling = 0.9f * SDL_MAX_SINT16;
    // Counted per sample, with two channels to a frame. In 0.3 seconds about 63 percent of the
    // missing gain returns.
    static constexpr float kRecovery = 1 / (0.3f * 2 * kSampleRate);

    float gain_ = kHeadroom;
};

class SoundDevice final : public SoundOutput {
public:
    SoundDevice() {
        Mix_AllocateChannels(kVoices);
        // The mixer keeps this pointer, so the device must stay at its address; that is why it
        // can't be copied.
        Mix_SetPostMix(Limiter::apply, &limiter_);
        // Music would otherwise start without the headroom that the limiter's gain assumes.
        Mix_VolumeMusic(mixerVolume(1));
        playing_.fill(kNoSound);
    }
    SoundDevice(const SoundDevice&) = delete;
    ~SoundDevice() override {
        // Music and samples have to be freed while the mixer is still open, and as members they
        // would go too late.
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    struct Effect {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, Mix_FreeChunk};
        Uint64 freeAgainAt = 0;
    };

    Outcome loadEffect(const std::filesystem::path& file) override {
        Effect& effect = effects_[file];
        effect.samples.reset(Mix_LoadWAV(file.c_str()));
        if (!effect.samples) return Fault{Mix_GetError()};
        return Done{};
    }

    void playEffect(SoundId id, const std::filesystem::path& file, bool loop, float volume) override {
        Effect& effect = effects_[file];
        // After a start at 1000 ms, a copy at 1030 is dropped and one at 1040 plays. Loops skip
        // the test, since each must get a voice that can be stopped by its id.
        if (!loop && SDL_GetTicks64() < effect.freeAgainAt) return;
        effect.freeAgainAt = SDL_GetTicks64() + kRetriggerMilliseconds;
        const int voice = Mix_GroupAvailable(-1);
        if (voice < 0) return;
        // The voice's former id is overwritten, so calls that still use it find nothing.
        playing_[voice] = id;
        // A voice keeps the volume of its last sound, so it is set before the new one starts.
        Mix_Volume(voice, mixerVolume(volume));
        Mix_PlayChannel(voice, effect.samples.get(), loop ? -1 : 0);
    }

    std::optional<int> voiceOf(SoundId id) const {
        const auto* const found = std::ranges::find(playing_, id);
        // kNoSound also marks voices that were never used, so a search for it would find one of
        // those.
        if (id == kNoSound || found == playing_.end()) return std::nullopt;
        return static_cast<int>(found - playing_.begin());
    }

    void setEffectPaused(SoundId id, bool paused) override {
        if (const auto voice = voiceOf(id)) paused ? Mix_Pause(*voice) : Mix_Resume(*voice);
    }

    void stopEffect(SoundId id) override {
        if (const auto voice = voiceOf(id)) Mix_HaltChannel(*voice);
    }

    Outcome playMusic(const std::filesystem::path& file, bool loop) override {
        // Freeing a track halts it if it is playing. The new one must stay in `music_` while it
        // plays, because it is streamed.
        music_.reset(Mix_LoadMUS(file.c_str()));
        if (!music_ || Mix_PlayMusic(music_.get(), loop ? -1 : 0) != 0) return Fault{Mix_GetError()};
        return Done{};
    }

    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }
    void stopMusic() override { music_.reset(); }

    Limiter limiter_;
    std::map<std::filesystem::path, Effect> effects_;
    std::array<SoundId, kVoices> playing_{};
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
};

} // namespace

Result<std::unique_ptr<SoundOutput>> openSoundDevice() {
    constexpr int kBufferFrames = 1024;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Fault{SDL_GetError()};
    // The final 0 forbids any change of format, so the limiter can rely on 16-bit stereo samples.
    // 1024 frames last about 23 ms.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        Fault fault{Mix_GetError()};
        // No SoundDevice exists yet whose destructor would do this. The message is taken first,
        // before the shutdown can replace it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fault;
    }
    return std::unique_ptr<SoundOutput>(std::make_unique<SoundDevice>());
}

} // namespace vortland
