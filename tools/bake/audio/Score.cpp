/*
 * Plays each voice of a score, mixes them to stereo, and adds a hall before setting the final
 * level.
 */
#include "tools/bake/audio/Score.h"

#include "tools/bake/audio/Filter.h"
#include "tools/bake/audio/Loudness.h"

namespace vortland::bake {
namespace {

// In decibels: music stays well under the effects, and leaves them most of the headroom.
constexpr double kMusicLoudness = -27;
constexpr double kMusicCeiling = -10;

constexpr double kHallSeconds = 1.9;
constexpr double kHallLevel = -8;

// Dividing out the voice's own loudness makes its gain relative to the others. The squares of the
// two pan factors add up to 2, which keeps the power the same wherever the voice stands.
void mixVoice(Channels& mix, const Voice& voice) {
    const Channels played = perform(voice.instrument, voice.notes);
    const double gain = gainOf(voice.gain - sustainedLoudness(played));
    mixInto(mix[0], played[0], 0, gain * std::sqrt(1 - voice.pan));
    mixInto(mix[1], played[1], 0, gain * std::sqrt(1 + voice.pan));
}

} // namespace

Channels render(const Score& score) {
    Channels mix(2);
    for (const Voice& voice : score.voices) mixVoice(mix, voice);
    addReverb(mix, kHallSeconds, kHallLevel);
    // The hall is already in the mix, so its tail wraps round too. Closing the ends of a loop
    // would leave a gap at the seam.
    if (score.loops)
        for (Samples& channel : mix) foldIntoLoop(channel, samplesIn(score.seconds));
    else
        closeEnds(mix);

    const double gain = gainOf(kMusicLoudness + score.level - sustainedLoudness(mix));
    for (Samples& channel : mix) amplify(channel, gain);
    limit(mix, kMusicCeiling);
    return mix;
}

} // namespace vortland::bake
