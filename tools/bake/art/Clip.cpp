/*
 * Gathers the motions that an element names and the tracks written in it, and adds them up into a
 * pose, with named motions stretched by span and cycles and own tracks following the plain time.
 */
#include "tools/bake/art/Clip.h"

#include <cmath>

namespace vortland::bake {

Clip::Clip(const Element& element, const Motions& motions, const Templates& templates)
    : amount_(element.number("amount", 1)), cycles_(element.number("cycles", 1)) {
    if (element.has("span")) span_ = element.numbers("span", 2);
    for (const std::string& name : split(element.text("motion", ""))) {
        const auto motion = motions.find(name);
        if (motion == motions.end()) throw Mistake(element.where(), "there is no motion '{}'", name);
        named_.push_back(&motion->second);
    }
    own_.loops = element.flag("loop", !named_.empty() && named_.front()->loops);
    forEachItem(element, templates, [&](const Element& child) {
        if (!child.isText()) throw Mistake(child.where(), "<{}> holds only tracks", element.tag());
        for (const Line& line : linesOf(child.expand(child.node.value()), child.where())) {
            own_.tracks.push_back(readTrack(line));
        }
    });
}

Pose Clip::poseAt(double time) const {
    const double played = time * cycles_;
    const double inCycle = played - std::floor(played);
    // With 2 cycles, time 1 gives inCycle 0, which would snap back to the start of the span, so
    // the end is used. At time 0.5 the wrap to 0 stands.
    const bool isAtEnd = time >= 1 && inCycle == 0;
    Pose pose;
    for (const Motion* motion : named_)
        motion->addTo(pose, std::lerp(span_[0], span_[1], isAtEnd ? 1 : inCycle), amount_);
    own_.addTo(pose, time);
    return pose;
}

} // namespace vortland::bake
