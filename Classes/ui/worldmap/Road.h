#pragma once

#include "engine/scene/Sprite.h"

namespace vortland {

/// The road over the world map. Segment i joins flag i to flag i + 1, and is drawn in its place round this origin.
class Road final : public Sprite {
public:
    static Road* create() { return make<Road>(); }

    /// Shows a segment growing from the one flag to the other.
    void buildRoadAnimation(int segment);

private:
    void init() override;
    /// Shows the segments between the flags that already stand.
    void setRoadReady();

    std::vector<Sprite*> segments_;
};

} // namespace vortland
