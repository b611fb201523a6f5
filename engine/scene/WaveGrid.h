#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace vortland {

/// Shows its children on a sheet that can rise and fall like water. While the sheet is flat it is a plain node.
class WaveGrid final : public Node {
public:
    static WaveGrid* create() { return make<WaveGrid>(); }

    /// For a WaveGrid to run: `count` waves, `amplitude` points high, pass over a mesh of `cells` by `cells`. Stopped
    /// early, the sheet stays as it is and the next run goes on from there; at the end it is flat again.
    static Action waves(float seconds, int cells, int count, float amplitude);

private:
    void drawTree(Canvas& canvas, const Pen& pen) override;
    void drawSheet(Canvas& canvas, const Rect& area) const;
    Point displaced(Point point) const;

    Ref<Texture> sheet_;
    int cells_ = 1;
    float amplitude_ = 0;
    /// In waves.
    float phase_ = 0;
};

} // namespace vortland
