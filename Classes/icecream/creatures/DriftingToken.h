#pragma once

#include "engine/scene/Sprite.h"

namespace vortland {

/// A bubble or a pearl with a decoration inside, which can drift about the screen, be tapped, and burst.
class DriftingToken : public Node {
public:
    /// The tag of the picture's copy, which lies behind the decoration.
    static constexpr int kBackTag = 100;

    /// Drifts and spins, turning back at the edges of the screen.
    void startMove();
    void stopMove() { drift_.cancel(); }
    /// Spins where it is, and begins to report taps.
    void startRun();
    /// Stops whatever the picture is doing.
    void stopTouchAction() { picture_->stopActions(); }
    /// Bursts, and then calls `onTap`. The node stays, with nothing to show.
    void boomAction();

    /// Puts the decoration inside, as the picture's child "tool".
    void setToolPath(std::string path);
    const std::string& getToolPath() const { return toolPath_; }
    Sprite* getBubble() const { return picture_; }

    /// Taps are reported only while it is enabled.
    bool getisEnable() const { return isEnable_; }
    void setisEnable(bool enabled) { isEnable_ = enabled; }

    std::function<void()> onTap;
    /// For the scene to count taps in; startRun() clears it.
    int tapCount = 0;

protected:
    struct Kind {
        const char* picture;
        /// In points per frame, along either axis.
        float topRunningSpeed;
        bool reportsOnce;
    };

    explicit DriftingToken(const Kind& kind);

private:
    void setOff(float topSpeed);
    void drift();
    void report();
    void checkupdate();

    Kind kind_;
    Sprite* picture_;
    std::string toolPath_;
    bool isEnable_ = true;
    Point velocity_;
    Timer drift_;
};

class BubbleSprite final : public DriftingToken {
public:
    static BubbleSprite* create() { return make<BubbleSprite>(); }
    BubbleSprite()
        : DriftingToken(
              {.picture = "layoutdata/PNG/icecream1/babble0.png", .topRunningSpeed = 5, .reportsOnce = true}) {}
};

class PearlSprite final : public DriftingToken {
public:
    static PearlSprite* create() { return make<PearlSprite>(); }
    PearlSprite() : DriftingToken({.picture = "png/pearl0.png", .topRunningSpeed = 3, .reportsOnce = false}) {}
};

} // namespace vortland
