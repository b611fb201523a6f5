/*
 * Turns finger, key and event calls into handler calls on listeners collected from the nodes on
 * stage. A finger going down asks the listeners in order who claims it, and the claimants are
 * stored under its id; later moves and the end go to them without a new search. Lists hold Refs
 * and hears() is asked again before each call, because a handler may remove or disable listeners
 * further along.
 */
#include "engine/input/Input.h"

#include "engine/scene/Director.h"

#include <algorithm>

namespace vortland {

void Listener::remove() {
    // Clearing the owner first makes a second call do nothing. The listener itself lasts at least
    // until the next sweep, so a handler may remove its own listener.
    if (Node* owner = std::exchange(owner_, nullptr)) std::erase(owner->listeners_, this);
}

bool Listener::hears() const {
    return enabled_ && owner_ && owner_->isOnStage();
}

bool Input::isOpen() const {
    return enabled_ && !director().isChangingScene();
}

// Walks front to back, relying on children being in ascending z. With children at -1, 0 and 2 the
// order is 2, 0, the node's own listeners, then -1.
void Input::gather(Node& node, Listener::Kind kind, Listeners& found) {
    const auto& children = node.children();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->z() >= 0; ++child) gather(**child, kind, found);
    for (const Ref<Listener>& listener : node.listeners_) {
        if (listener->kind_ == kind) found.push_back(listener);
    }
    for (; child != children.rend(); ++child) gather(**child, kind, found);
}

Input::Listeners Input::inOrder(Listener::Kind kind) {
    Listeners found;
    for (Node* root : director().rootsOnStage()) gather(*root, kind, found);
    // The sort must be stable: listeners of equal priority keep the drawing order from gather().
    std::ranges::stable_sort(found, {}, [](const Ref<Listener>& listener) { return listener->priority_; });
    return found;
}

void Input::deliver(const Finger& finger, Phase phase) {
    for (const Ref<Listener>& listener : finger.claimants) {
        if (!listener->hears()) continue;
        if (const auto& handler = listener->touch_.*phase) handler(finger.touch);
        // Read after the handler, which may have changed it. A swallowed move stops here, but a
        // swallowed end goes on as a cancel, so that claimants behind are not left with an open
        // touch.
        if (!listener->touch_.swallows) continue;
        if (phase == &TouchHandlers::moved) return;
        phase = &TouchHandlers::cancelled;
    }
}

void Input::fingerDown(int id, Point location) {
    // An id that is still down has missed its end; its old claimants are cancelled even while
    // input is closed.
    if (const auto lost = fingers_.extract(id)) deliver(lost.mapped(), &TouchHandlers::cancelled);
    if (!isOpen()) return;
    Finger finger{{id, location, location}};
    for (const Ref<Listener>& listener : inOrder(Listener::Kind::touch)) {
        if (!listener->hears()) continue;
        if (listener->touch_.began && !listener->touch_.began(finger.touch)) continue;
        finger.claimants.push_back(listener);
        if (listener->touch_.swallows) break;
    }
    fingers_[id] = std::move(finger);
}

void Input::fingerMoved(int id, Point location) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) return;
    Touch& touch = found->second.touch;
    // Updated even while input is closed, so the next delivered delta covers just the latest move.
    touch.previous = std::exchange(touch.location, location);
    // Delivers a copy, since a handler may call cancelTouches() and empty the map.
    if (isOpen()) deliver(Finger(found->second), &TouchHandlers::moved);
}

void Input::fingerUp(int id, Point location) {
    const auto lifted = fingers_.extract(id);
    if (!lifted) return;
    Touch& touch = lifted.mapped().touch;
    touch.previous = std::exchange(touch.location, location);
    deliver(lifted.mapped(), isOpen() ? &TouchHandlers::ended : &TouchHandlers::cancelled);
}

void Input::cancelTouches() {
    // The map is emptied before delivery, so handlers can touch it without disturbing this loop.
    for (const auto& [id, finger] : std::exchange(fingers_, {})) deliver(finger, &TouchHandlers::cancelled);
}

void Input::keyReleased(int code) {
    if (!isOpen()) return;
    for (const Ref<Listener>& listener : inOrder(Listener::Kind::key)) {
        if (listener->hears()) listener->key_(code);
    }
}

// Does not ask isOpen(), so named events get through during a transition or with input off.
void Input::announce(std::string_view eventName) {
    for (const Ref<Listener>& listener : inOrder(Listener::Kind::event)) {
        if (listener->hears() && listener->eventName_ == eventName) listener->event_();
    }
}

} // namespace vortland
