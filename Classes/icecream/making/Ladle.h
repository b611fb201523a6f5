#pragma once

#include "Classes/common/components/TouchMoveComponent.h"
#include "engine/motion/Action.h"

namespace vortland {

/// A spoon or a scooper that takes a helping from its drag's first target and serves it at the second, in turns.
/// It is a handle on the tool's nodes, and must stay where it is for as long as they take touches.
class Ladle final {
public:
    struct Handlers {
        std::function<void()> scoop;
        std::function<void()> serve;
    };

    /// `helping` is the child that shows what the tool holds. It takes nothing until it is told expectScoop().
    Ladle(Node* tool, Node* helping, TouchMoveComponent* drag, Handlers handlers);
    Ladle(const Ladle&) = delete;

    // From the call of a handler the tool is busy and cannot be dragged, until one of these three.
    void release();
    void expectScoop();
    void expectServe();
    /// It can never be dragged again.
    void putAway();

    /// For the tool: jumps into the cream at one angle and scrapes through it to another. `dipped` happens in between.
    static Action scooping(Point place, float fromAngle, float toAngle, Action dipped = {});
    /// For the tool: jumps to hover there, and shakes the helping loose. That falls on `target` and calls `landed`.
    Action serving(Point hover, Node* target, std::function<void()> landed);
    /// A touch takes the tool over on its way.
    void goHome();

private:
    enum class State { empty, full, busy };

    void reach(int target);
    void dropOn(const Node* target, const std::function<void()>& landed);

    Node* tool_;
    Node* helping_;
    TouchMoveComponent* drag_;
    Handlers handlers_;
    Point home_;
    State state_ = State::busy;
    bool isPutAway_ = false;
};

} // namespace vortland
