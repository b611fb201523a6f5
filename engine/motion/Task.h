#pragma once

#include "engine/core/Object.h"

#include <optional>

namespace vortland {

class Node;

/// A running action or timer. It ticks while its node is on stage, and ends with the node at the latest.
class Task : public Object {
public:
    enum class Kind { action, timer };

    Task(Node& owner, Kind kind, int tag) : owner_(&owner), kind_(kind), tag_(tag) {}
    /// When the engine stops, a task may go before a node that never came on stage.
    ~Task() override { end(); }

    Kind kind() const { return kind_; }
    int tag() const { return tag_; }
    bool hasEnded() const { return ended_; }
    void end();
    void setPaused(bool paused) { paused_ = paused; }

protected:
    virtual void advance(double seconds) = 0;

    Node* owner_;
    bool ended_ = false;

private:
    friend class Scheduler;

    Kind kind_;
    int tag_;
    bool paused_ = false;
    double headStart_ = 0;
};

struct TimerOptions {
    /// Seconds to the first call; one interval when not given. 0 is the next frame.
    std::optional<float> first;
    /// Calls in all; no end when not given.
    std::optional<int> times;
};

/// A handle on a timer. Assigning another timer to it cancels the one it had; dropping it cancels nothing.
class Timer {
public:
    Timer() = default;
    explicit Timer(Task* task) : task_(task) {}
    Timer(Timer&&) = default;
    Timer& operator=(Timer&& other) noexcept {
        cancel();
        task_ = std::exchange(other.task_, nullptr);
        return *this;
    }
    ~Timer() = default;

    /// False from the start of its last call.
    bool isActive() const { return task_ && !task_->hasEnded(); }
    void cancel() {
        if (task_) task_->end();
    }
    void setPaused(bool paused) {
        if (task_) task_->setPaused(paused);
    }

private:
    Weak<Task> task_;
};

} // namespace vortland
