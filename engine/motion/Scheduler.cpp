/*
 * Runs actions and timers by giving each task one frame's time per tick. A task is held by the
 * scheduler's lists, while its node keeps a plain pointer that Task::end removes. Ending only
 * marks a task, and tick drops the marked ones after all callbacks have returned, so a task can
 * end itself or others in the middle of a walk.
 */
#include "engine/motion/Scheduler.h"

#include "engine/core/Clock.h"
#include "engine/motion/RunsInPause.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <limits>

namespace vortland {
namespace {

/// How many actions may hand one frame's time on to the next; it bounds a ring of actions that take no time.
constexpr int kLongestRelay = 16;

bool runsInPause(const Node* node) {
    return node && (dynamic_cast<const RunsInPause*>(node) || runsInPause(node->parent()));
}

class ActionTask final : public Task {
public:
    ActionTask(Node& owner, Action action, int tag) : Task(owner, Kind::action, tag), action_(std::move(action)) {}

private:
    void advance(double seconds) override {
        const Action::Cue cue{*owner_, ended_};
        // The flag is set before the script starts, and the cue refers to ended_ itself, so a
        // script sees at once when its run is stopped.
        if (!std::exchange(started_, true)) action_->start(cue);
        elapsed_ += seconds;
        if (!hasCome(action_->duration, elapsed_)) return action_->show(cue, elapsed_);
        // An action of 1 second that has reached 1.01 finishes 0.01 late, and a script can pass
        // that time on.
        action_->finish(cue, std::max(0.0, elapsed_ - action_->duration));
        end();
    }

    Action action_;
    double elapsed_ = 0;
    bool started_ = false;
};

class TimerTask final : public Task {
public:
    TimerTask(Node& owner, float interval, const TimerOptions& options, std::function<void()> callback)
        : Task(owner, Kind::timer, 0), callback_(std::move(callback)), interval_(exactSeconds(interval)),
          due_(exactSeconds(options.first.value_or(interval))),
          callsLeft_(options.times ? *options.times : std::numeric_limits<std::int64_t>::max()) {}

private:
    void advance(double seconds) override {
        elapsed_ += seconds;
        // A timer asked for zero or fewer calls ends on its first tick without calling.
        if (callsLeft_ <= 0) return end();
        if (!hasCome(due_, elapsed_)) return;
        // Counting from the due time rather than from now keeps late frames from adding up. At
        // most one call is made per tick.
        due_ += interval_;
        // Ending comes before the last call, so the callback already finds its timer inactive.
        if (--callsLeft_ == 0) end();
        callback_();
    }

    std::function<void()> callback_;
    double interval_;
    double due_;
    double elapsed_ = 0;
    std::int64_t callsLeft_;
};

} // namespace

void Task::end() {
    // The owner is touched only the first time, so the destructor can call this again on an ended
    // task.
    if (!std::exchange(ended_, true)) std::erase(owner_->tasks_, this);
}

Task* Scheduler::startAction(Node& owner, Action action, int tag) {
    Task* task = actions_.emplace_back(make<ActionTask>(owner, std::move(action), tag));
    // Kept until tick reaches the new action, which then begins with this much time already gone.
    task->headStart_ = timeLeftOver_;
    return task;
}

Task* Scheduler::startTimer(Node& owner, float interval, const TimerOptions& options, std::function<void()> callback) {
    return timers_.emplace_back(make<TimerTask>(owner, interval, options, std::move(callback)));
}

void Scheduler::advance(Task& task, double seconds) const {
    // Ended tasks are sorted out first, before the owner is looked at.
    if (task.ended_ || task.paused_ || !task.owner_->isOnStage()) return;
    if (!paused_ || runsInPause(task.owner_)) task.advance(seconds);
}

void Scheduler::tick(bool paused) {
    paused_ = paused;
    // Callbacks append to both lists, so they are walked by index.
    const std::size_t timerCount = timers_.size();
    std::size_t next = 0;
    for (const std::size_t count = actions_.size(); next < count; ++next) advance(*actions_[next], kFrameTime);
    // Each round advances the actions that the round before it started. Those still left after the
    // last round wait for the next frame and get its full time.
    for (int relay = 0; relay < kLongestRelay; ++relay) {
        for (const std::size_t count = actions_.size(); next < count; ++next) {
            // An action without a head start was not started out of leftover time and first moves
            // next frame.
            if (const double headStart = actions_[next]->headStart_; !hasCome(headStart, 0)) {
                advance(*actions_[next], headStart);
            }
        }
    }
    // The count was taken before the actions ran, so a timer started during this tick does not
    // lose a frame of its interval.
    for (std::size_t i = 0; i < timerCount; ++i) advance(*timers_[i], kFrameTime);

    const auto hasEnded = [](const Ref<Task>& task) { return task->hasEnded(); };
    std::erase_if(actions_, hasEnded);
    std::erase_if(timers_, hasEnded);
}

} // namespace vortland
