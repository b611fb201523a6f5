#pragma once

#include "tests/support/Stage.h"

namespace vortland {

/// A child who plays the ice-cream maker by touches alone. It remembers nothing and does whatever the screen is ready
/// for, so it can take over at any point of any order.
class OrderPlayer {
public:
    struct Wishes {
        /// On a cone: 2 or 3.
        int balls = 3;
        /// At the machine: from 0 to 23.
        int flavour = 0;
    };

    OrderPlayer(Stage& stage, Wishes wishes) : stage_(stage), wishes_(wishes) {}

    /// Each of these is false when it has not come about after that much play.
    [[nodiscard]] bool playUntil(const std::function<bool()>& condition, double atMostSeconds = 600);
    /// Until the scene that is registered under that name has arrived.
    [[nodiscard]] bool playTo(std::string_view className);
    /// From anywhere to the next request, and from there through a whole order to the request after it.
    [[nodiscard]] bool playOrder() { return playTo("GetNeedLayer") && playTo("EatLayer") && playTo("GetNeedLayer"); }

    /// Whether the scene has that node, and it takes touches now.
    static bool isReady(std::string_view name);
    /// The registered name of the scene; empty during a change.
    std::string sceneName() const;

    /// Takes the tool and goes round and round that point. The finger stays down.
    void stir(std::string_view tool, Point around, double seconds);
    /// Sweeps the timer's knob clockwise by that angle. The finger stays down.
    void turnKnob(float angle);
    void letGo() { stage_.release(finger_); }

private:
    void act();
    void makeBatter();
    void colourCreams();
    void marble();
    void freeze();
    void scoopBalls();
    void workMachine();
    void serve();

    void tapIfReady(std::string_view name);
    void carryIfReady(std::string_view tool, std::string_view target);
    void stirIfReady(std::string_view tool, std::string_view vessel);

    Stage& stage_;
    Wishes wishes_;
    Point finger_;
};

} // namespace vortland
