#pragma once

#include "engine/input/Listener.h"

#include <algorithm>

namespace vortland::ZMB {

/// The one or two fingers that hold a picture. Any further finger is not recorded.
class Fingers final {
public:
    /// What one finger's movement did.
    struct Change {
        /// Of that finger, in the world.
        Point step;
        /// With two fingers: how far the line between them turned clockwise, and how much longer it grew.
        float turn = 0;
        float stretch = 0;
    };

    std::size_t count() const { return touches_.size(); }

    void add(const Touch& touch) {
        if (count() < 2) touches_.push_back(touch);
    }

    void drop(const Touch& touch) {
        std::erase_if(touches_, [&](const Touch& held) { return held.id == touch.id; });
    }

    /// Nothing for a finger that is not recorded.
    std::optional<Change> move(const Touch& touch) {
        const auto held = std::ranges::find(touches_, touch.id, &Touch::id);
        if (held == touches_.end()) return std::nullopt;
        const Point before = fingerVector();
        const Point step = touch.location - std::exchange(held->location, touch.location);
        return Change{step, clockwiseAngle(before, fingerVector()), fingerVector().length() - before.length()};
    }

    /// Of the fingers that are down; there must be one.
    Point midpoint() const { return (touches_.front().location + touches_.back().location) / 2; }

private:
    Point fingerVector() const { return touches_.front().location - touches_.back().location; }

    std::vector<Touch> touches_;
};

} // namespace vortland::ZMB
