/*
 * Draws text through a cached texture. A new text is measured at once, so that size() is right
 * before the next drawing, while the texture is only dropped, and draw renders it when needed.
 */
#include "engine/scene/Label.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace vortland {

Label::Label(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {
    setAnchor({0.5f, 0.5f});
    measure();
}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    measure();
}

void Label::measure() {
    setSize(fonts().measure(text_, style_));
    texture_ = nullptr;
}

void Label::draw(Canvas& canvas, const Pen& pen) {
    if (size().width <= 0 || size().height <= 0) return;
    // Twice as fine as a point at least, so that turned and moving text is smooth too.
    const float density = std::max(2.0f, std::ceil(director().view().pixelsPerPoint()));
    // Whole densities keep the texture through small changes of the window: 2.3 and 2.9 pixels per
    // point both use 3.
    if (!texture_ || texture_->density() != density) {
        texture_ = Texture::fromImage(fonts().render(text_, style_, density));
    }
    canvas.rectangle(*texture_, pen.toWorld, Rect::around(size().centre(), texture_->size()), kWholeTexture,
                     Ink::of(colour(), pen.opacity));
}

} // namespace vortland
