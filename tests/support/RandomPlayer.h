#pragma once

#include "tests/support/Stage.h"

#include <random>

namespace vortland {

/// Taps, drags and scribbles on whatever it sees, with a second finger, the back key and trips to the background in
/// between. The same seed plays the same game.
class RandomPlayer final {
public:
    RandomPlayer(Stage& stage, unsigned seed) : stage_(stage), dice_(seed) {}

    /// Plays for that long, or until the program quits.
    void play(double seconds);
    /// From 0 to `count` - 1.
    int roll(int count) { return static_cast<int>(dice_() % count); }

private:
    void act();
    Point anywhere();
    Point onSomething();
    void scribble(Point start, Point centre);
    void useSecondFinger();

    Stage& stage_;
    std::mt19937 dice_;
    bool secondFingerIsDown_ = false;
};

} // namespace vortland
