/*
 * Turns touches into presses, which go first to the widget itself and then to its handler. held_
 * spans one press: claim() opens it, and report() drops what comes without it and closes it on
 * release or cancel. A check box adds its own answer to a press, and a panel its own drawing.
 */
#include "engine/layout/Widget.h"

#include "engine/render/Canvas.h"

namespace vortland {

Widget::Widget(SpriteFrame* picture) : Sprite(picture) {
    listenToTouches({.swallows = true,
                     .began = [this](const Touch& touch) { return claim(touch); },
                     .moved = [this](const Touch&) { report(Press::moved); },
                     .ended = [this](const Touch& touch) { report(isHitBy(touch) ? Press::ended : Press::cancelled); },
                     .cancelled = [this](const Touch&) { report(Press::cancelled); }});
}

bool Widget::isHitBy(const Touch& touch) const {
    // Asked again on release, so a widget disabled or hidden during the press cancels it.
    return enabled_ && isShown() && containsWorldPoint(touch.location);
}

bool Widget::claim(const Touch& touch) {
    if (!isHitBy(touch)) return false;
    // A further finger is swallowed too, and joins the press that is under way.
    if (!std::exchange(held_, true)) report(Press::began);
    return true;
}

void Widget::report(Press press) {
    if (!held_) return;
    held_ = press == Press::began || press == Press::moved;
    // The handler thus finds a check box already switched when it asks isChecked().
    pressed(press);
    // A copy, since the handler may replace itself.
    if (const PressHandler handler = handler_) handler(this, press);
}

CheckBox::CheckBox(SpriteFrame* picture, SpriteFrame* mark, bool checked)
    : Widget(picture), mark_(addAt(Sprite::fromFrame(mark), size().centre())) {
    mark_->setVisible(checked);
}

void CheckBox::pressed(Press press) {
    if (press == Press::ended) mark_->setVisible(!isChecked());
}

void Panel::draw(Canvas& canvas, const Pen& pen) {
    // Skips the drawing only; a clear panel that blocks still claims touches.
    if (colour().alpha == 0) return;
    canvas.rectangle(canvas.white(), pen.toWorld, {{}, size()}, kWholeTexture, Ink::of(colour(), pen.opacity));
}

} // namespace vortland
