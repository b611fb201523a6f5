/*
 * Makes actions from small scripts that can hold one another. A script is started, shown at times
 * since its start and at last finished, and the ones that hold others pass these calls on.
 * finish() also carries how late the frame came, so that a chain's next step begins at the right
 * moment and not at the frame. Progress is kept in the scripts and reset by start(), which lets a
 * chain run the same step again.
 */
#include "engine/motion/Action.h"

#include "engine/core/Clock.h"
#include "engine/motion/Scheduler.h"

#include <algorithm>
#include <limits>

namespace vortland {
namespace {

using Cue = Action::Cue;

constexpr double kEndless = std::numeric_limits<double>::infinity();

template <class Kind, class... Args>
Action actionOf(Args&&... args) {
    return Action(std::make_unique<Kind>(std::forward<Args>(args)...));
}

class Delay final : public Action::ScriptOf<Delay> {
public:
    using ScriptOf::ScriptOf;
    void finish(const Cue&, double) override {}
};

class Call final : public Action::ScriptOf<Call> {
public:
    explicit Call(std::function<void(Node&)> function) : ScriptOf(0), function_(std::move(function)) {}

    void finish(const Cue& cue, double late) override {
        scheduler().setTimeLeftOver(late);
        function_(cue.node);
        scheduler().setTimeLeftOver(0);
    }

private:
    std::function<void(Node&)> function_;
};

/// Plays its steps one after another, `rounds` times over.
class Chain final : public Action::ScriptOf<Chain> {
public:
    // An endless chain is told apart because a round of no length times infinity would not be a
    // number.
    Chain(std::vector<Action> steps, double roundTime, double rounds)
        : ScriptOf(rounds == kEndless ? kEndless : roundTime * rounds), steps_(std::move(steps)), rounds_(rounds),
          oncePerFrame_(rounds == kEndless && roundTime < kShortestRound) {}

    void start(const Cue&) override {
        step_ = 0;
        round_ = 0;
        stepStart_ = 0;
        stepStarted_ = false;
    }

    void show(const Cue& cue, double time) override { playTo(cue, time, false); }
    void finish(const Cue& cue, double late) override { playTo(cue, duration + late, true); }

private:
    static constexpr double kShortestRound = 1e-4;

    // Passes through as many steps as the time covers. With steps of 0.3 and 0.5, a call at 0.4
    // finishes the first 0.1 late, then starts the second and shows it at 0.1.
    void playTo(const Cue& cue, double time, bool toTheEnd) {
        while (round_ < rounds_) {
            const Action& step = steps_[step_];
            // After a stop, steps of no length still run up to the next timed step, but no new
            // round begins.
            if (cue.stopped && (step->duration > 0 || (step_ == 0 && round_ > 0))) return;
            if (!std::exchange(stepStarted_, true)) step->start(cue);
            const double end = stepStart_ + step->duration;
            // An ease may overshoot the chain's end and come back, so only finish() ends the last timed step.
            const bool over = toTheEnd || (hasCome(end, time) && !hasCome(duration, end));
            // In a chain that ends, a call after the last timed step waits for finish() too, as
            // its end is also the chain's end.
            if (!over) {
                if (step->duration > 0) step->show(cue, time - stepStart_);
                return;
            }
            stepStart_ = end;
            stepStarted_ = false;
            step_ = (step_ + 1) % steps_.size();
            if (step_ == 0) ++round_;
            // This is still the step that has just ended, as the reference was taken before step_
            // moved on.
            step->finish(cue, std::max(0.0, time - end));
            // Without this, forever(call(f)), whose round takes no time, would never leave the
            // loop.
            if (step_ == 0 && oncePerFrame_) return;
        }
    }

    std::vector<Action> steps_;
    double rounds_;
    bool oncePerFrame_;
    std::size_t step_ = 0;
    double round_ = 0;
    double stepStart_ = 0;
    bool stepStarted_ = false;
};

class Together final : public Action::ScriptOf<Together> {
public:
    Together(std::vector<Action> strands, double longest) : ScriptOf(longest), strands_(std::move(strands)) {}

    void start(const Cue& cue) override {
        finished_.assign(strands_.size(), false);
        for (const Action& strand : strands_) strand->start(cue);
    }

    void show(const Cue& cue, double time) override { playTo(cue, time, false); }
    void finish(const Cue& cue, double late) override { playTo(cue, duration + late, true); }

private:
    void playTo(const Cue& cue, double time, bool toTheEnd) {
        for (std::size_t i = 0; i < strands_.size(); ++i) {
            const Action& strand = strands_[i];
            if (finished_[i]) continue;
            // With strands of 0.2 and 1, a call at 0.5 finishes the first 0.3 late. The longest
            // strand waits for finish(), since an ease may pass the end and come back.
            if (toTheEnd || (strand->duration < duration && hasCome(strand->duration, time))) {
                finished_[i] = true;
                strand->finish(cue, std::max(0.0, time - strand->duration));
            } else if (strand->duration > 0) {
                strand->show(cue, time);
            }
        }
    }

    std::vector<Action> strands_;
    std::vector<bool> finished_;
};

class Eased final : public Action::ScriptOf<Eased> {
public:
    Eased(Easing easing, Action inner)
        : ScriptOf(inner->duration), easing_(std::move(easing)), inner_(std::move(inner)) {}

    void start(const Cue& cue) override { inner_->start(cue); }
    void show(const Cue& cue, double time) override {
        // An easing that returns 1.1 shows an inner action of 2 seconds at 2.2. Chain and Together
        // call show() only for a duration above 0, so the division has no zero below it.
        inner_->show(cue, duration * easing_(static_cast<float>(time / duration)));
    }
    void finish(const Cue& cue, double late) override { inner_->finish(cue, late); }

private:
    Easing easing_;
    Action inner_;
};

Action chain(std::vector<Action> steps, double rounds) {
    // Chain indexes its steps and takes a remainder by their number, so it must have at least one.
    // A repeat of 0 times comes here too and gives an action that does nothing.
    if (steps.empty() || rounds < 1) return {};
    double roundTime = 0;
    for (const Action& step : steps) roundTime += step->duration;
    return actionOf<Chain>(std::move(steps), roundTime, rounds);
}

} // namespace

double detail::durationOf(float seconds) {
    return exactSeconds(seconds);
}

Action::Action() : script_(std::make_unique<Delay>(0)) {}

Action tween(float seconds, std::function<void(Node&, float)> apply) {
    return tween(
        seconds, [](Node&) { return 0; }, [apply = std::move(apply)](Node& node, int, float t) { apply(node, t); });
}

Action delay(float seconds) {
    return actionOf<Delay>(exactSeconds(seconds));
}

Action call(std::function<void()> function) {
    // Layout::play relies on this when it is given no atEnd.
    if (!function) return {};
    return actionOf<Call>([function = std::move(function)](Node&) { function(); });
}

Action callWithNode(std::function<void(Node&)> function) {
    return actionOf<Call>(std::move(function));
}

Action sequence(std::vector<Action> steps) {
    return chain(std::move(steps), 1);
}

Action together(std::vector<Action> strands) {
    double longest = 0;
    for (const Action& strand : strands) longest = std::max(longest, strand->duration);
    return actionOf<Together>(std::move(strands), longest);
}

Action repeat(int times, Action action) {
    return chain(detail::listOf(std::move(action)), times);
}

Action forever(Action action) {
    return chain(detail::listOf(std::move(action)), kEndless);
}

Action eased(Easing easing, Action action) {
    return actionOf<Eased>(std::move(easing), std::move(action));
}

} // namespace vortland
