#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace vortland {

/// A button for a Menu. With several faces it is a toggle, which goes on to the next face before it acts.
class MenuItem final : public Sprite {
public:
    /// The names of two frames.
    struct Face {
        std::string normal;
        std::string pressed;
    };

    static MenuItem* create(Face face, std::function<void()> action);
    static MenuItem* toggle(std::vector<Face> faces, std::function<void()> action);
    MenuItem(std::vector<Face> faces, std::function<void()> action);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    int faceIndex() const { return faceIndex_; }
    void setFaceIndex(int index);
    /// For an item that shows a press by its size.
    void setPressScales(float normal, float pressed);

private:
    friend class Menu;

    void showPressed(bool pressed);
    void activate();

    std::vector<Face> faces_;
    std::function<void()> action_;
    std::optional<std::pair<float, float>> pressScales_;
    int faceIndex_ = 0;
    bool enabled_ = true;
};

/// Lets one finger at a time press its MenuItem children, and swallows that touch. An item acts when the finger lifts
/// on it. A menu starts at its parent's origin, and is deaf while it or an ancestor is hidden.
class Menu final : public Layer {
public:
    static Menu* create(const std::vector<MenuItem*>& items = {}) { return make<Menu>(items); }
    explicit Menu(const std::vector<MenuItem*>& items);

private:
    MenuItem* itemAt(Point world) const;
    bool startTracking(const Touch& touch);
    void press(MenuItem* item);
    void stopTracking();
    void exited() override { stopTracking(); }

    Weak<MenuItem> pressed_;
    bool tracking_ = false;
};

} // namespace vortland
