#pragma once

#include "Classes/icecream/creatures/FishNode.h"

namespace vortland {

constexpr const char* kHeartsFile = "particles/heartParticle.plist";

/// How a creature behaves at the table.
struct Manners {
    struct Dancer {
        FishNode* fish;
        /// The position that would put it in the middle of the screen.
        Point centre;
        Point breath;
    };

    std::string_view creature;
    const char* waiting;
    /// Played now and then between bites; null for a creature that just goes on waiting.
    const char* savouring;
    /// Where its hearts and bubbles come from, as it faces left.
    Point breath;
    /// Starts the happy routine that it keeps up once it has eaten.
    void (*rejoice)(const Dancer&);
};

const Manners& mannersOf(std::string_view creature);

} // namespace vortland
