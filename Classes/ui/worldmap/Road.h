#pragma once

#include "engine/assets/Assets.h"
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
    void initRoadAnimation();

    std::vector<Sprite*> segments_;
    /// By segment; the last has none.
    std::vector<Ref<Animation>> reveals_;
};

} // namespace vortland
