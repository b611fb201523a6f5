// The one random generator, so that a seed replays a whole run.
#pragma once

#include <cstdlib>

namespace vortland {

inline void seedRandom(long seed) {
    srand48(seed);
}

/// From `low` to `high`, both included.
inline int randomInt(int low, int high) {
    return high <= low ? low : low + static_cast<int>(lrand48() % (high - low + 1));
}

inline float randomFloat(float low = 0, float high = 1) {
    return low + (high - low) * static_cast<float>(drand48());
}

} // namespace vortland
