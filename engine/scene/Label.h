#pragma once

#include "engine/assets/Fonts.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace vortland {

/// Text, anchored at its centre and as large as its lines. It stays sharp in a window of any size.
class Label final : public Node {
public:
    static Label* create(std::string text, TextStyle style) { return make<Label>(std::move(text), std::move(style)); }
    Label(std::string text, TextStyle style);

    const std::string& text() const { return text_; }
    /// Costs nothing when the text is the same.
    void setText(std::string_view text);
    const TextStyle& style() const { return style_; }

private:
    void measure();
    void draw(Canvas& canvas, const Pen& pen) override;

    std::string text_;
    TextStyle style_;
    Ref<Texture> texture_;
};

} // namespace vortland
