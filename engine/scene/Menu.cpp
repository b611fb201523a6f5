/*
 * Turns touches into presses and actions of buttons. A touch that begins on an item is tracked
 * until it ends or is cancelled. Meanwhile press moves the pressed look to the item under the
 * finger, and lifting activates the item found there. An item's look comes from showPressed, which
 * picks the frame from the current face.
 */
#include "engine/scene/Menu.h"

namespace vortland {

MenuItem* MenuItem::create(Face face, std::function<void()> action) {
    return toggle({std::move(face)}, std::move(action));
}

MenuItem* MenuItem::toggle(std::vector<Face> faces, std::function<void()> action) {
    return make<MenuItem>(std::move(faces), std::move(action));
}

MenuItem::MenuItem(std::vector<Face> faces, std::function<void()> action)
    : faces_(std::move(faces)), action_(std::move(action)) {
    showPressed(false);
}

void MenuItem::setFaceIndex(int index) {
    // Wraps round: index 2 of two faces is 0. There must be at least one face, and the index must
    // not be negative.
    faceIndex_ = index % static_cast<int>(faces_.size());
    showPressed(false);
}

void MenuItem::setPressScales(float normal, float pressed) {
    pressScales_ = {normal, pressed};
    showPressed(false);
}

void MenuItem::showPressed(bool pressed) {
    if (pressScales_) setScale(pressed ? pressScales_->second : pressScales_->first);
    setFrame(pressed ? faces_[faceIndex_].pressed : faces_[faceIndex_].normal);
}

void MenuItem::activate() {
    setFaceIndex(faceIndex_ + 1);
    if (action_) action_();
}

Menu::Menu(const std::vector<MenuItem*>& items) {
    for (MenuItem* item : items) add(item);
    listenToTouches({.swallows = true,
                     .began = [this](const Touch& touch) { return startTracking(touch); },
                     .moved = [this](const Touch& touch) { press(itemAt(touch.location)); },
                     .ended =
                         [this](const Touch& touch) {
                             // The menu is at rest again before the action runs, which may remove
                             // it.
                             stopTracking();
                             if (MenuItem* item = itemAt(touch.location)) item->activate();
                         },
                     .cancelled = [this](const Touch&) { stopTracking(); }});
}

MenuItem* Menu::itemAt(Point world) const {
    for (const Ref<Node>& child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isEnabled() && item->isShown() && item->containsWorldPoint(world)) return item;
    }
    return nullptr;
}

bool Menu::startTracking(const Touch& touch) {
    if (tracking_) return false;
    press(itemAt(touch.location));
    // Can differ from pressed_ later on: a finger that slides off the items presses none, yet is
    // still tracked.
    tracking_ = pressed_ != nullptr;
    return tracking_;
}

void Menu::press(MenuItem* item) {
    // Released first, so that pressing the same item again leaves it pressed.
    if (pressed_) pressed_->showPressed(false);
    pressed_ = item;
    if (item) item->showPressed(true);
}

void Menu::stopTracking() {
    press(nullptr);
    tracking_ = false;
}

} // namespace vortland
