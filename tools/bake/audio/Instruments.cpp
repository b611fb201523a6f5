/*
 * Finds instruments and drums by name and plays notes on them with FluidSynth. perform turns each
 * note into a press and a release, sorts these by time and hands them to a Player of its own. The
 * player renders only as far as the next event before passing it to the synthesiser, so events
 * must arrive in order of time. At the end it keeps rendering until the voices fall silent and
 * gives its channels away.
 */
#include "tools/bake/audio/Instruments.h"

#include <fluidsynth.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace vortland::bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
// SoundFont banks for melodic presets end at 127; FluidSynth finds the percussion kits in bank
// 128.
constexpr int kDrumBank = 128;
// Bounds the wait in ringOut for voices that would not end by themselves.
constexpr double kLongestRingSeconds = 4;

// Programs count from 0 here, while the printed General MIDI list counts from 1: the celesta is 8
// here and 9 there.
const std::map<std::string_view, int> kPrograms{
    {"celesta", 8},       {"glockenspiel", 9}, {"music-box", 10}, {"vibraphone", 11},  {"marimba", 12},
    {"xylophone", 13},    {"bells", 14},       {"dulcimer", 15},  {"organ", 19},       {"guitar", 24},
    {"upright-bass", 32}, {"violin", 40},      {"cello", 42},     {"contrabass", 43},  {"tremolo-strings", 44},
    {"pizzicato", 45},    {"harp", 46},        {"timpani", 47},   {"strings", 48},     {"slow-strings", 49},
    {"choir", 52},        {"oohs", 53},        {"trumpet", 56},   {"trombone", 57},    {"tuba", 58},
    {"horn", 60},         {"brass", 61},       {"oboe", 68},      {"cor-anglais", 69}, {"bassoon", 70},
    {"clarinet", 71},     {"piccolo", 72},     {"flute", 73},     {"pan-flute", 75},   {"ocarina", 79},
    {"kalimba", 108},     {"steel-drum", 114}, {"taiko", 116},    {"applause", 126}};

const std::map<std::string_view, int> kKits{{"drums", 0}, {"orchestra-drums", 48}};

// In a drum kit the key picks the drum and not a pitch.
const std::map<std::string_view, int> kDrums{{"kick", 36},    {"rim", 37},       {"snare", 38},     {"clap", 39},
                                             {"low-tom", 41}, {"tom", 45},       {"high-tom", 48},  {"tambourine", 54},
                                             {"cymbal", 57},  {"bongo", 60},     {"low-bongo", 61}, {"slap", 62},
                                             {"conga", 63},   {"low-conga", 64}, {"shaker", 70},    {"claves", 75},
                                             {"block", 76},   {"low-block", 77}, {"triangle", 81}};

/// One instrument and what it has played so far. Each performance has its own, so none colours the next.
class Player final {
public:
    explicit Player(Instrument instrument) {
        // FluidSynth sets up its shared tables with the first synthesiser, and not safely for several threads.
        static std::mutex setUp;
        const std::lock_guard lock(setUp);
        // The synthesiser takes these settings when it is created, so they all have to be made
        // before new_fluid_synth.
        settings_.reset(new_fluid_settings());
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
        // Loads only the samples of presets that are selected, not those of the whole sound font.
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings_.get(), "synth.polyphony", 128);
        for (const char* feature : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"})
            fluid_settings_setint(settings_.get(), feature, 0);
        synth_.reset(new_fluid_synth(settings_.get()));
        const int font = fluid_synth_sfload(synth_.get(), kSoundFont, 0);
        if (font == FLUID_FAILED ||
            fluid_synth_program_select(synth_.get(), 0, font, instrument.bank, instrument.program) == FLUID_FAILED)
            throw std::runtime_error(std::string("cannot load an instrument from ") + kSoundFont);
    }

    /// A velocity of 0 lets the key go.
    void press(std::size_t sample, int key, int velocity) {
        // Renders everything before this moment first, because the synthesiser applies a key
        // change to whatever it renders next.
        playUntil(sample);
        fluid_synth_noteon(synth_.get(), 0, key, velocity);
    }

    // Moves the sound out, so the player is spent afterwards; the && makes callers say so with
    // std::move.
    Channels ringOut() && {
        const std::size_t latest = played_[0].size() + samplesIn(kLongestRingSeconds);
        // Goes on in steps of a tenth of a second, at least one, so the tail may pass the limit by
        // less than a step.
        do playUntil(played_[0].size() + samplesIn(0.1));
        while (fluid_synth_get_active_voice_count(synth_.get()) > 0 && played_[0].size() < latest);
        return std::move(played_);
    }

private:
    void playUntil(std::size_t end) {
        const std::size_t start = played_[0].size();
        // Notes of a chord share one sample, so often there is nothing to render; going on would
        // also index one past the end of the channels.
        if (end <= start) return;
        for (Samples& channel : played_) channel.resize(end);
        fluid_synth_write_float(synth_.get(), end - start, &played_[0][start], 0, 1, &played_[1][start], 0, 1);
    }

    // Members are destroyed in reverse order, so the synthesiser goes before the settings it was
    // built on. Keep settings_ first.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
    Channels played_ = Channels(2);
};

} // namespace

std::optional<Instrument> instrumentNamed(std::string_view name) {
    if (kPrograms.contains(name)) return Instrument{.program = kPrograms.at(name)};
    if (kKits.contains(name)) return Instrument{.bank = kDrumBank, .program = kKits.at(name)};
    return std::nullopt;
}

std::optional<int> drumNamed(std::string_view name) {
    return kDrums.contains(name) ? std::optional(kDrums.at(name)) : std::nullopt;
}

Channels perform(Instrument instrument, std::span<const Note> notes) {
    // The order of the members is the order of sorting. At the same sample a release, with
    // velocity 0, comes before any press: when key 60 ends at 1 s and starts again at 1 s, it is
    // let go first. The other way round, the release would silence the new note.
    struct Event {
        std::size_t sample;
        int velocity;
        int key;
        auto operator<=>(const Event&) const = default; // NOLINT(modernize-use-nullptr): the compiler's own 0
    };
    std::vector<Event> events;
    for (const Note& note : notes) {
        events.push_back({samplesIn(note.start), note.velocity, note.key});
        events.push_back({samplesIn(note.start + note.length), 0, note.key});
    }
    std::ranges::sort(events);

    // With no notes at all, the result is a tenth of a second of silence.
    Player player(instrument);
    for (const Event& event : events) player.press(event.sample, event.key, event.velocity);
    return std::move(player).ringOut();
}

} // namespace vortland::bake
