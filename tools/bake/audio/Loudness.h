#pragma once

#include "tools/bake/audio/Samples.h"

namespace vortland::bake {

/// Loudness is in decibels from full scale, weighted as the ear hears (after ITU-R BS.1770) and averaged over channels.
/// This is that of the loudest fifth of a second, by which one judges a short effect.
[[nodiscard]] double momentaryLoudness(const Channels& channels);

/// The loudness over the whole length, leaving out the pauses.
[[nodiscard]] double sustainedLoudness(const Channels& channels);

/// Turns the sound down smoothly around every peak above `ceiling` (in decibels), and leaves the rest alone.
void limit(Channels& channels, double ceiling);

} // namespace vortland::bake
