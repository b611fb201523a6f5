// What a phone would do for the program: its events become touches, the back key and trips to the background.
#pragma once

#include "engine/Engine.h"
#include "host/Window.h"

#include <SDL_events.h>

#include <vector>

namespace vortland {

class Desktop final {
public:
    Desktop(Window& window, Application& application) : window_(window), application_(application) {}

    /// Runs frames until the program quits or is told to.
    void run(Engine& engine);
    void handle(const SDL_Event& event);

private:
    void handleKey(const SDL_KeyboardEvent& key);
    void handleWindow(const SDL_WindowEvent& change);
    void handleFinger(const SDL_TouchFingerEvent& finger);
    void pressMouse(Point location);
    void moveMouse(Point location);
    void releaseMouse(Point location);
    void setInBackground(bool inBackground);
    Point mouseInWorld(int x, int y) const;
    Point toWorld(Point fractionOfWindow) const;

    Window& window_;
    Application& application_;
    bool inBackground_ = false;
    /// While Ctrl+drag pinches: the point about which the second finger mirrors the mouse.
    std::optional<Point> pinchCentre_;
    /// A touch screen's fingers that are down; a finger's place here gives its touch id.
    std::vector<std::optional<SDL_FingerID>> fingers_;
};

} // namespace vortland
