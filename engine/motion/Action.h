// Actions are values: build one with the functions here and in Actions.h, copy it freely, and hand it to
// Node::run. This header has the ways to make and combine them; Actions.h has the stock movements.
#pragma once

#include "engine/motion/Easing.h"

#include <memory>
#include <vector>

namespace vortland {

class Node;

class Action {
public:
    /// What a playing action knows of its run.
    struct Cue {
        Node& node;
        const bool& stopped;
    };

    /// One kind of action. It is started, shown at moments before its end, and finished; a repeat then starts it again.
    class Script {
    public:
        explicit Script(double seconds) : duration(seconds) {}
        Script(const Script&) = default;
        virtual ~Script() = default;
        virtual std::unique_ptr<Script> clone() const = 0;
        virtual void start(const Cue&) {}
        virtual void show(const Cue&, double /*time*/) {}
        /// `late` is how long ago in this frame the end came.
        virtual void finish(const Cue&, double late) = 0;

        const double duration;
    };

    template <class Kind>
    class ScriptOf : public Script {
    public:
        using Script::Script;
        std::unique_ptr<Script> clone() const final { return std::make_unique<Kind>(static_cast<const Kind&>(*this)); }
    };

    /// Does nothing and takes no time.
    Action();
    explicit Action(std::unique_ptr<Script> script) : script_(std::move(script)) {}
    Action(const Action& other) : script_(other.script_->clone()) {}
    Action(Action&&) noexcept = default;
    Action& operator=(Action other) noexcept {
        script_ = std::move(other.script_);
        return *this;
    }
    ~Action() = default;

    Script* operator->() const { return script_.get(); }

private:
    std::unique_ptr<Script> script_;
};

namespace detail {

template <class Begin, class Apply>
class Tween final : public Action::ScriptOf<Tween<Begin, Apply>> {
public:
    Tween(double seconds, Begin begin, Apply apply)
        : Action::ScriptOf<Tween>(seconds), begin_(std::move(begin)), apply_(std::move(apply)) {}
    void start(const Action::Cue& cue) override { state_ = begin_(cue.node); }
    void show(const Action::Cue& cue, double time) override {
        apply_(cue.node, state_, static_cast<float>(time / this->duration));
    }
    void finish(const Action::Cue& cue, double) override { apply_(cue.node, state_, 1.0f); }

private:
    Begin begin_;
    Apply apply_;
    std::invoke_result_t<Begin, Node&> state_{};
};

double durationOf(float seconds);

} // namespace detail

/// A new kind of timed action: `begin(node)` notes what it starts from, and `apply(node, noted, t)` shows progress t.
template <class Begin, class Apply>
Action tween(float seconds, Begin begin, Apply apply) {
    using Kind = detail::Tween<Begin, Apply>;
    return Action(std::make_unique<Kind>(detail::durationOf(seconds), std::move(begin), std::move(apply)));
}

/// The same for an action that needs no starting value.
Action tween(float seconds, std::function<void(Node&, float)> apply);

Action delay(float seconds);

/// An action that the function starts takes over the time left in the frame. An empty function is skipped.
Action call(std::function<void()> function);
Action callWithNode(std::function<void(Node&)> function);

/// One after another. When a step stops the run (or removes the node), the steps that follow at the same instant
/// still happen; the first that takes time does not.
Action sequence(std::vector<Action> steps);

/// All at once, for as long as the longest takes.
Action together(std::vector<Action> strands);

Action repeat(int times, Action action);
Action forever(Action action);
Action eased(Easing easing, Action action);

namespace detail {

template <class... Actions>
std::vector<Action> listOf(Actions... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

} // namespace detail

template <class... Rest>
Action sequence(Action first, Rest... rest) {
    return sequence(detail::listOf(std::move(first), std::move(rest)...));
}

template <class... Rest>
Action together(Action first, Rest... rest) {
    return together(detail::listOf(std::move(first), std::move(rest)...));
}

} // namespace vortland
