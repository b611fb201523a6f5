// Delivers touches, keys and named events to the listeners of the nodes on stage.
#pragma once

#include "engine/input/Listener.h"

#include <map>
#include <string_view>

namespace vortland {

class Input final {
public:
    /// While off, and during a transition, no touch and no key is delivered.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void announce(std::string_view eventName);

    /// For the host and for tests. Points are in world coordinates.
    void fingerDown(int id, Point location);
    void fingerMoved(int id, Point location);
    void fingerUp(int id, Point location);
    void cancelTouches();
    void keyReleased(int code);

private:
    using Listeners = std::vector<Ref<Listener>>;
    using Phase = std::function<void(const Touch&)> TouchHandlers::*;

    struct Finger {
        Touch touch;
        Listeners claimants;
    };

    bool isOpen() const;
    static void gather(Node& node, Listener::Kind kind, Listeners& found);
    static Listeners inOrder(Listener::Kind kind);
    static void deliver(const Finger& finger, Phase phase);

    std::map<int, Finger> fingers_;
    bool enabled_ = true;
};

Input& input();

} // namespace vortland
