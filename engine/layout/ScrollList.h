#pragma once

#include "engine/scene/Node.h"

namespace vortland {

/// A column of nodes, centred and running down from the top, that is dragged up and down inside its box.
class ScrollList final : public Node {
public:
    static ScrollList* create(Size size, float gap) { return make<ScrollList>(size, gap); }
    ScrollList(Size size, float gap);

    /// The item keeps its presses, unless the finger goes on to drag the list.
    void append(Node* item);

private:
    void drag(const Touch& touch);
    void scrollTo(float offset);
    void drawTree(Canvas& canvas, const Pen& pen) override;

    Ref<Node> column_;
    Weak<Listener> listener_;
    float gap_;
    float length_ = 0;
    float travelled_ = 0;
};

} // namespace vortland
