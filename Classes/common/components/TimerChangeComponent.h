#pragma once

#include "Classes/common/components/ZKComponent.h"
#include "engine/scene/Sprite.h"

namespace vortland {

/// While it is started, fades its owner from one picture into the next. It sends FrameChange for each, and then
/// FrameChangeeEnd. An owner that is a sprite takes the last picture as its own; any other keeps it as a child.
class TimerChangeComponent final : public ZKComponent {
public:
    static TimerChangeComponent* create() { return make<TimerChangeComponent>(); }

    void setFrameFile(const std::vector<std::string>& paths);
    /// The seconds between two pictures. Set it before the first start.
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }

    /// Goes on from where stop() left off.
    void start();
    void stop();

private:
    void onAdd() override;
    void addFrames();
    bool isAtLastFrame() const { return frameIndex_ + 1 >= static_cast<int>(frames_.size()); }
    void changeUpdate();
    void fadeOwnerOut();
    void finish();

    float delayPerUnit_ = 2.3f;
    std::vector<Ref<Sprite>> frames_;
    int frameIndex_ = -1;
    Timer changing_;
    Timer finishing_;
};

} // namespace vortland
