/*
 * Drives the engine from an SDL window, turning desktop events into the touches, back key and
 * background changes that a phone would send. Each pass of the loop updates the view's window
 * size, handles the waiting events, runs the steps that are due, draws at most once and sleeps
 * until the next step. Mouse and touch positions both become fractions of the window and then
 * world points through `toWorld`. Touch ids are split between mouse and screen, so both can be in
 * use together.
 */
#include "host/Desktop.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "host/FramePacer.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

namespace vortland {
namespace {

constexpr int kMouseFinger = 0;
constexpr int kMirroredFinger = 1;
constexpr int kFirstScreenFinger = 2;

/// A pinch starts with its fingers this far apart, so that it can close as well as open.
constexpr Point kPinchSpan{120, 0};

} // namespace

void Desktop::run(Engine& engine) {
    const auto show = [&] {
        engine.draw();
        window_.present();
    };
    engine.start();
    show();
    engine.step();
    show();
    logTrace("launched");

    FramePacer pacer(FramePacer::Clock::now());
    while (!director().isQuitting()) {
        // Comes before the events, because `toWorld` places them by this size.
        director().view().setWindowPixels(window_.pixels());
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        const int steps = pacer.stepsDue(FramePacer::Clock::now());
        for (int step = 0; step < steps; ++step) engine.step();
        // Several steps may be due after a delay, but only the last state is drawn; without a step
        // there is nothing new to show.
        if (steps > 0 && !director().areFramesStopped()) show();
        std::this_thread::sleep_until(pacer.nextStep());
    }
}

void Desktop::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return director().quit();
    case SDL_KEYDOWN:
    case SDL_KEYUP: return handleKey(event.key);
    case SDL_WINDOWEVENT: return handleWindow(event.window);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return handleFinger(event.tfinger);
    case SDL_MOUSEMOTION: return moveMouse(mouseInWorld(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.button != SDL_BUTTON_LEFT) return;
        const Point location = mouseInWorld(event.button.x, event.button.y);
        return event.type == SDL_MOUSEBUTTONDOWN ? pressMouse(location) : releaseMouse(location);
    }
    default: return;
    }
}

void Desktop::handleKey(const SDL_KeyboardEvent& key) {
    if (key.type == SDL_KEYUP && key.keysym.sym == SDLK_ESCAPE) input().keyReleased(kBackKey);
    // A held key repeats its press, which would flip the window back and forth.
    if (key.type == SDL_KEYDOWN && key.keysym.sym == SDLK_F11 && !key.repeat) window_.toggleFullscreen();
}

void Desktop::handleWindow(const SDL_WindowEvent& change) {
    if (change.event == SDL_WINDOWEVENT_MINIMIZED) setInBackground(true);
    if (change.event == SDL_WINDOWEVENT_RESTORED || change.event == SDL_WINDOWEVENT_MAXIMIZED) setInBackground(false);
}

void Desktop::setInBackground(bool inBackground) {
    // SDL also reports a restore when a maximised window returns to its normal size; the
    // application hears only of real changes.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    // Fingers held at this moment may never report their release here, so they are ended before
    // the application is told.
    input().cancelTouches();
    inBackground ? application_.enteredBackground() : application_.enteringForeground();
}

void Desktop::handleFinger(const SDL_TouchFingerEvent& finger) {
    auto place = std::ranges::find(fingers_, std::optional(finger.fingerId));
    if (place == fingers_.end()) {
        // Only a press may claim a place; a move or release of an unknown finger is dropped.
        if (finger.type != SDL_FINGERDOWN) return;
        place = std::ranges::find(fingers_, std::optional<SDL_FingerID>());
        if (place == fingers_.end()) place = fingers_.emplace(place);
    }
    *place = finger.type == SDL_FINGERUP ? std::nullopt : std::optional(finger.fingerId);

    // Places are emptied but never removed, so the other fingers keep their ids. With two fingers
    // down as 2 and 3, lifting the first frees 2 for the next finger while the other stays 3.
    const int id = kFirstScreenFinger + static_cast<int>(place - fingers_.begin());
    const Point location = toWorld({finger.x, finger.y});
    if (finger.type == SDL_FINGERDOWN) input().fingerDown(id, location);
    if (finger.type == SDL_FINGERMOTION) input().fingerMoved(id, location);
    if (finger.type == SDL_FINGERUP) input().fingerUp(id, location);
}

void Desktop::pressMouse(Point location) {
    if (!Rect{{}, screenSize()}.contains(location)) return;
    input().fingerDown(kMouseFinger, location);
    if ((SDL_GetModState() & KMOD_CTRL) == 0) return;
    // The centre lies halfway between the fingers. A press at (300, 200) puts the second finger at
    // (180, 200) and the centre at (240, 200).
    pinchCentre_ = location - kPinchSpan / 2;
    input().fingerDown(kMirroredFinger, location - kPinchSpan);
}

void Desktop::moveMouse(Point location) {
    input().fingerMoved(kMouseFinger, location);
    // Twice the centre less the mouse is the opposite point: with the centre at (240, 200), moving
    // to (310, 220) sends the second finger to (170, 180). The stored centre decides, so letting
    // go of Ctrl does not end the pinch.
    if (pinchCentre_) input().fingerMoved(kMirroredFinger, *pinchCentre_ * 2 - location);
}

void Desktop::releaseMouse(Point location) {
    // Clears the centre as it reads it, so later mouse moves no longer move a second finger.
    if (const auto centre = std::exchange(pinchCentre_, std::nullopt)) {
        input().fingerUp(kMirroredFinger, *centre * 2 - location);
    }
    input().fingerUp(kMouseFinger, location);
}

Point Desktop::mouseInWorld(int x, int y) const {
    const Size size = window_.size();
    // Mouse positions are in window units, which can differ from pixels on a dense display; a
    // fraction holds for both, so 400 of 800 becomes 0.5.
    return toWorld({static_cast<float>(x) / size.width, static_cast<float>(y) / size.height});
}

Point Desktop::toWorld(Point fractionOfWindow) const {
    const View& view = director().view();
    return view.toWorld(view.windowPixels().at(fractionOfWindow));
}

} // namespace vortland
