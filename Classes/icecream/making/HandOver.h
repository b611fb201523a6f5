#pragma once

#include "Classes/icecream/creatures/FishNode.h"

namespace vortland {

/// How a tool gets from a creature's hold to its place. The tool itself waits there hidden, while a copy flies.
struct HandOver {
    const char* slot;
    std::string picture;
    /// A second picture over the first, if any.
    std::string front;
    // How the copy starts out, measured from the slot.
    Point offset;
    float rotation = 0;
    float scale;
    /// How far to the side its flight swings.
    float swing = 0;
    bool whooshes = true;

    /// For a tool that is carried at a slant, and rights itself on a nearly straight flight.
    static HandOver tilted(const char* slot, std::string picture, float scale = 0.4f);
};

/// For how long a tool that has landed gives off stars.
constexpr float kLandingStarsSeconds = 1;

/// A step for the bearer's action, which takes no time: the tool is on its way when it ends.
Action handingOver(FishNode* bearer, Node* tool, HandOver how, std::function<void()> landed = {});

// The two ends of a hand-over, for a flight of another kind between them.
Sprite* launchCopy(FishNode* bearer, const Node* tool, const HandOver& how);
Action landingAs(Node* tool);

} // namespace vortland
