#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace vortland {

class Node;

/// The phone's back key; Esc on a desktop.
constexpr int kBackKey = 6;

/// One finger, in world coordinates.
struct Touch {
    int id = 0;
    Point location;
    Point previous;

    Point delta() const { return location - previous; }
};

/// Any handler may be left out. Only a touch that `began` claimed reaches the other three.
struct TouchHandlers {
    /// Keeps a claimed touch from the listeners behind.
    bool swallows = false;
    /// Returns whether it claims the touch; without it, every touch is claimed.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    /// In place of `ended` when the scene changes, input has been switched off, or a listener in front swallowed the
    /// end.
    std::function<void(const Touch&)> cancelled;
};

/// A node's interest in touches, keys or a named event. It hears while the node is on stage, visible or not, and dies
/// with the node; keep it as a Weak. Listeners run from the node drawn last to the one drawn first, and on one node in
/// the order of adding.
class Listener final : public Object {
public:
    enum class Kind { touch, key, event };

    Listener(Node& owner, Kind kind) : owner_(&owner), kind_(kind) {}

    void remove();
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Read afresh after every phase of a touch.
    void setSwallows(bool swallows) { touch_.swallows = swallows; }
    /// Below 0 it runs before all listeners in drawing order, above 0 after them; lower numbers first.
    void setPriority(int priority) { priority_ = priority; }

private:
    friend class Input;
    friend class Node;

    bool hears() const;

    Node* owner_;
    Kind kind_;
    bool enabled_ = true;
    int priority_ = 0;
    TouchHandlers touch_;
    std::function<void(int)> key_;
    std::string eventName_;
    std::function<void()> event_;
};

} // namespace vortland
