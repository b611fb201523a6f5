/*
 * Drags a column of items up and down inside a fixed box. Touches lead to drag(), which waits
 * until the finger has moved far enough and then calls scrollTo(); append() ends there too. That
 * one place keeps the offset in range and hides the items outside the box.
 */
#include "engine/layout/ScrollList.h"

#include "engine/render/Canvas.h"

#include <algorithm>

namespace vortland {
namespace {

/// A finger that has travelled further than this is dragging, and no longer pressing an item.
constexpr float kSlop = 12;

} // namespace

ScrollList::ScrollList(Size size, float gap) : column_(add(Node::create())), gap_(gap) {
    setSize(size);
    const auto began = [this](const Touch& touch) {
        travelled_ = 0;
        listener_->setSwallows(false);
        return isShown() && containsWorldPoint(touch.location);
    };
    listener_ = listenToTouches({.began = began, .moved = [this](const Touch& touch) { drag(touch); }});
    listener_->setPriority(-1);
}

void ScrollList::append(Node* item) {
    if (!column_->children().empty()) length_ += gap_;
    item->setAnchor({0.5f, 0.5f});
    // The item's size must be final here. In a box 300 high with a gap of 10, an item 100 high is
    // centred at 250 and a following one of 50 at 300 - 110 - 25 = 165.
    column_->addAt(item, {size().width / 2, size().height - length_ - item->size().height / 2});
    length_ += item->size().height;
    scrollTo(column_->position().y);
}

void ScrollList::drag(const Touch& touch) {
    travelled_ += touch.delta().length();
    if (travelled_ <= kSlop) return;
    listener_->setSwallows(true);
    scrollTo(column_->position().y + fromWorld(touch.location).y - fromWorld(touch.previous).y);
}

void ScrollList::scrollTo(float offset) {
    // A column of 500 in a box of 300 moves between 0 and 200; a column shorter than the box stays
    // at 0.
    column_->setPosition({0, std::clamp(offset, 0.0f, std::max(0.0f, length_ - size().height))});
    // Hidden items take no presses.
    const Rect seen{-column_->position(), size()};
    for (const Ref<Node>& item : column_->children()) item->setVisible(seen.meets(item->bounds()));
}

void ScrollList::drawTree(Canvas& canvas, const Pen& pen) {
    canvas.clip(
        {},
        [&] {
            canvas.rectangle(canvas.white(), pen.toWorld, {{}, size()}, kWholeTexture, {});
        },
        [&] { Node::drawTree(canvas, pen); });
}

} // namespace vortland
