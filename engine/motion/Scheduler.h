// Drives all actions and timers. Programs reach it through Node::run, every, after and eachFrame.
#pragma once

#include "engine/motion/Action.h"
#include "engine/motion/Task.h"

namespace vortland {

class Scheduler final {
public:
    Task* startAction(Node& owner, Action action, int tag);
    Task* startTimer(Node& owner, float interval, const TimerOptions& options, std::function<void()> callback);

    /// Advances one frame: the actions, then the timers, each in the order in which they were started.
    /// In a pause, only those under a node that is RunsInPause advance.
    void tick(bool paused);

    /// Actions started from now on begin `seconds` ago, within this frame.
    void setTimeLeftOver(double seconds) { timeLeftOver_ = seconds; }

private:
    void advance(Task& task, double seconds) const;

    std::vector<Ref<Task>> actions_;
    std::vector<Ref<Task>> timers_;
    double timeLeftOver_ = 0;
    bool paused_ = false;
};

Scheduler& scheduler();

} // namespace vortland
