#pragma once

#include "engine/scene/WaveGrid.h"

namespace vortland {

/// A sheet over a node that moves like water, with whatever is put into its content. It is a handle on nodes that
/// belong to that node.
class Ripples final {
public:
    struct Strength {
        int waves = 20;
        float amplitude = 30;
    };

    Ripples(Node* under, Size contentSize, Strength strength);

    /// Its middle lies on the anchor of the node underneath.
    Node* content() const { return content_; }

    /// For fifty seconds.
    void start() const;
    void stop() const { grid_->stopActions(); }
    void hide() const { grid_->setVisible(false); }

private:
    Strength strength_;
    WaveGrid* grid_;
    Node* content_;
};

} // namespace vortland
