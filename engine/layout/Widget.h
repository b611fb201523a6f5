#pragma once

#include "engine/scene/Sprite.h"

namespace vortland {

/// A node that claims and swallows the touches on its box while it is shown and enabled, one finger at a time.
class Widget : public Sprite {
public:
    /// A press that is released outside the box is cancelled.
    enum class Press { began, moved, ended, cancelled };
    using PressHandler = std::function<void(Widget*, Press)>;

    explicit Widget(SpriteFrame* picture);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void setPressHandler(PressHandler handler) { handler_ = std::move(handler); }

protected:
    /// The widget's own answer, which comes before the handler's.
    virtual void pressed(Press) {}

private:
    bool isHitBy(const Touch& touch) const;
    bool claim(const Touch& touch);
    void report(Press press);
    void exited() override { held_ = false; }

    PressHandler handler_;
    bool enabled_ = true;
    bool held_ = false;
};

/// A picture to press. Its handler shows the press, if anything does.
class Button final : public Widget {
public:
    using Widget::Widget;
};

class CheckBox final : public Widget {
public:
    CheckBox(SpriteFrame* picture, SpriteFrame* mark, bool checked);

    bool isChecked() const { return mark_->isVisible(); }

private:
    void pressed(Press press) override;

    Ref<Sprite> mark_;
};

/// A rectangle in the node's colour. It is enabled only if it is to keep touches from what lies behind.
class Panel final : public Widget {
public:
    explicit Panel(bool blocks) : Widget(nullptr) { setEnabled(blocks); }

private:
    void draw(Canvas& canvas, const Pen& pen) override;
};

} // namespace vortland
