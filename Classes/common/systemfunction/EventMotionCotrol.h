#pragma once

namespace vortland {

struct EventMotionCotrol {
    /// Tells the Java side's view whether to pass on more than one finger.
    static void setMultTouch(bool enabled);
};

} // namespace vortland
