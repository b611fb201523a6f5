#pragma once

#include "tools/bake/art/Element.h"
#include "tools/bake/art/Motion.h"

namespace vortland::bake {

/// The movement that a `<clip>` or a `<pose>` asks for: the motions it names, then the tracks written inside it.
class Clip final {
public:
    Clip(const Element& element, const Motions& motions, const Templates& templates);

    /// For a figure that stands as it was drawn, and moves by `t` alone.
    explicit Clip(bool loops) : own_{.loops = loops} {}

    bool loops() const { return own_.loops; }
    const std::vector<Track>& ownTracks() const { return own_.tracks; }
    Pose poseAt(double time) const;

private:
    std::vector<const Motion*> named_;
    Motion own_;
    double amount_ = 1;
    double cycles_ = 1;
    std::vector<double> span_{0, 1};
};

} // namespace vortland::bake
