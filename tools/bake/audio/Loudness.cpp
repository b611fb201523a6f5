/*
 * Measures how loud a sound is and holds down its peaks. Both measures start from the weighted
 * power of overlapping moments: one takes the loudest, the other the mean without the pauses. The
 * limiter works apart from them, with one gain curve for all channels so that the stereo image
 * does not shift. The first channel sets the length, so there must be one and the others must
 * match it.
 */
#include "tools/bake/audio/Loudness.h"

#include "tools/bake/audio/Filter.h"

#include <algorithm>
#include <numeric>

namespace vortland::bake {
namespace {

constexpr std::size_t kBlockSamples = kSampleRate / 50;
// Ten blocks of a fiftieth of a second make a moment of a fifth.
constexpr std::size_t kBlocksPerMoment = 10;
constexpr double kRumbleHz = 70;
constexpr double kPresenceHz = 1500;
constexpr double kPresenceBoost = 4;
constexpr double kPauseBelowLoudest = -20;
constexpr double kSilentPower = 1e-14;

/// The mean weighted power of the moment that starts at each block.
std::vector<double> momentPowers(const Channels& channels) {
    // The extra block takes the incomplete end, and gives even an empty sound one value to find
    // the maximum of.
    std::vector<double> powers(channels.front().size() / kBlockSamples + 1);
    const double boost = gainOf(kPresenceBoost) - 1;
    // Divides by a full moment in advance, even where fewer blocks remain, so a short click does
    // not count as loud as a long sound.
    const double share = 1.0 / (kBlockSamples * kBlocksPerMoment * channels.size());
    for (const Samples& channel : channels) {
        Smoother rumble(kRumbleHz), body(kPresenceHz);
        for (std::size_t i = 0; i < channel.size(); ++i) {
            const double audible = channel[i] - rumble(channel[i]);
            // Adds the part above kPresenceHz once more, scaled: 4 dB is a gain of about 1.58, so
            // 0.58 of it comes on top.
            const double weighted = audible + boost * (audible - body(audible));
            powers[i / kBlockSamples] += weighted * weighted * share;
        }
    }
    // Can work in place because each sum needs only its own block and later ones, which are not
    // yet replaced.
    for (auto block = powers.begin(); block != powers.end(); ++block)
        *block = std::accumulate(block, std::ranges::next(block, kBlocksPerMoment, powers.end()), 0.0);
    return powers;
}

double decibelsOf(double power) {
    // The floor turns silence into -140 dB instead of minus infinity.
    return 10 * std::log10(std::max(power, kSilentPower));
}

/// Lets the gain rise by no more than from 0 to 1 in `seconds`, in the direction of the iterators.
void slowRise(auto first, auto last, double seconds) {
    const float step = 1.0f / samplesIn(seconds);
    for (float allowed = 1; first != last; ++first) allowed = *first = std::min(*first, allowed + step);
}

} // namespace

double momentaryLoudness(const Channels& channels) {
    return decibelsOf(std::ranges::max(momentPowers(channels)));
}

double sustainedLoudness(const Channels& channels) {
    std::vector<double> powers = momentPowers(channels);
    const double pause = decibelsOf(std::ranges::max(powers)) + kPauseBelowLoudest;
    // The loudest moment always stays, so the mean below never divides by zero.
    std::erase_if(powers, [&](double power) { return decibelsOf(power) < pause; });
    return decibelsOf(std::accumulate(powers.begin(), powers.end(), 0.0) / powers.size());
}

void limit(Channels& channels, double ceiling) {
    constexpr double kAttackSeconds = 0.005;
    constexpr double kReleaseSeconds = 0.06;
    const float highest = gainOf(ceiling);
    Samples gains(channels.front().size(), 1);
    for (const Samples& channel : channels)
        for (std::size_t i = 0; i < gains.size(); ++i)
            if (std::abs(channel[i]) * gains[i] > highest) gains[i] = highest / std::abs(channel[i]);
    // Forwards this slows the recovery after a peak; backwards it starts the fall ahead of the
    // peak. Both passes only lower gains, so the ceiling still holds.
    slowRise(gains.begin(), gains.end(), kReleaseSeconds);
    slowRise(gains.rbegin(), gains.rend(), kAttackSeconds);
    for (Samples& channel : channels)
        for (std::size_t i = 0; i < gains.size(); ++i) channel[i] *= gains[i];
}

} // namespace vortland::bake
