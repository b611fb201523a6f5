#pragma once

#include "tools/bake/core/Source.h"

#include <map>

namespace vortland::bake {

enum class Channel { x, y, rotate, skew, scale, scaleX, scaleY, opacity, show };
enum class Easing { inOut, linear, in, out, hold };

struct Key {
    double time;
    double value;
    Easing easing; ///< How this key is reached from the one before.
};

struct Track {
    Location where;
    std::string part;
    Channel channel;
    std::vector<Key> keys;

    double valueAt(double time, bool loops) const;
};

/// How far one part is from where it was drawn: in points, in degrees clockwise, and as factors.
struct PartPose {
    double x = 0, y = 0, rotate = 0, skew = 0;
    double scaleX = 1, scaleY = 1, opacity = 1;
    std::optional<bool> show;
};

using Pose = std::map<std::string, PartPose, std::less<>>;

struct Motion {
    Location where;
    bool loops = false;
    std::vector<Track> tracks;

    /// Adds this motion to the pose. `amount` scales its movement, but not its opacity.
    void addTo(Pose& pose, double time, double amount = 1) const;
};

using Motions = std::map<std::string, Motion, std::less<>>;

/// `part channel time:value …`
Track readTrack(const Line& line);

/// Adds the motions of a `*.motion` file.
void readMotions(const Source& source, Motions& motions);

} // namespace vortland::bake
