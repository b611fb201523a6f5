/*
 * Feeds hand-made SDL events to the desktop and compares the touches, keys and background changes
 * that come out, as a list of short notes. The fixture is itself the application that the desktop
 * reports to. A separate test drives the frame pacer with invented clock times.
 */
#include "host/Desktop.h"
#include "host/FramePacer.h"
#include "tests/support/OffscreenWindow.h"
#include "tests/support/Stage.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace vortland {
namespace {

using testing::ElementsAre;

/// A 400 by 200 window over a design of 100 by 100, so a point is two pixels and the bars are 100 wide.
class DesktopEvents : public testing::Test, public Application {
protected:
    DesktopEvents() {
        director().view().setDesignSize({100, 100});
        const auto note = [this](const char* phase) {
            return [=, this](const Touch& touch) {
                notes.push_back(
                    fmt::format("{} {} {:.0f},{:.0f}", phase, touch.id, touch.location.x, touch.location.y));
                return true;
            };
        };
        Node* node = stage.show(Node::create());
        node->listenToTouches({.began = note("down"), .moved = note("move"), .ended = note("up")});
        node->listenToKeys([this](int code) { notes.push_back(fmt::format("key {}", code)); });
    }

    void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
        desktop.handle({.button = {.type = type, .button = which, .x = x, .y = y}});
    }
    void motion(int x, int y) { desktop.handle({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }

    SurfaceRequest surface() const override { return {}; }
    void launched() override {}
    void enteredBackground() override { notes.emplace_back("background"); }
    void enteringForeground() override { notes.emplace_back("foreground"); }

    // Declared before the stage and the desktop, and so destroyed after them, since the listeners
    // write here.
    std::vector<std::string> notes;
    Stage stage{{.window = {400, 200}}};
    Desktop desktop{offscreenWindow({400, 200}), *this};
};

TEST_F(DesktopEvents, TheLeftButtonIsAFingerAndEscapeTheBackKey) {
    motion(150, 50);
    button(SDL_MOUSEBUTTONDOWN, 150, 50, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONDOWN, 50, 50);
    button(SDL_MOUSEBUTTONDOWN, 120, 20);
    motion(200, 100);
    button(SDL_MOUSEBUTTONUP, 200, 100);
    desktop.handle({.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}});
    // Design x is (pixel x - 100) / 2 and y is (200 - pixel y) / 2, so the press at 120,20 gives
    // 10,90. The right button, the press at 50,50, which lies in a bar, and the motion before a
    // press leave no note.
    EXPECT_THAT(notes, ElementsAre("down 0 10,90", "move 0 50,50", "up 0 50,50", "key 6"));
}

TEST_F(DesktopEvents, CtrlAddsAMirroredFinger) {
    SDL_SetModState(KMOD_LCTRL);
    button(SDL_MOUSEBUTTONDOWN, 280, 100);
    SDL_SetModState(KMOD_NONE);
    motion(290, 80);
    button(SDL_MOUSEBUTTONUP, 290, 80);
    // Ctrl matters at the press only: the second finger stays after the key is let go, moves the
    // opposite way and is lifted first.
    EXPECT_THAT(notes, ElementsAre("down 0 90,50", "down 1 -30,50", "move 0 95,60", "move 1 -35,40", "up 1 -35,40",
                                   "up 0 95,60"));
}

TEST_F(DesktopEvents, ATouchScreenGivesSeveralFingers) {
    for (const auto& [type, finger] : {std::pair{SDL_FINGERDOWN, 70},
                                       {SDL_FINGERDOWN, 71},
                                       {SDL_FINGERUP, 70},
                                       {SDL_FINGERMOTION, 71},
                                       {SDL_FINGERMOTION, 72}}) {
        desktop.handle({.tfinger = {.type = type, .fingerId = finger, .x = 0.5f, .y = 0.25f}});
    }
    // The mouse uses ids 0 and 1, so these fingers begin at 2. SDL gives their place as fractions
    // of the window: 0.5 and 0.25 are pixel 200,50, hence 50,75. Finger 72 never went down and is
    // ignored.
    EXPECT_THAT(notes, ElementsAre("down 2 50,75", "down 3 50,75", "up 2 50,75", "move 3 50,75"));
}

TEST_F(DesktopEvents, OnlyMinimisingIsGoingToTheBackground) {
    for (const Uint8 change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED,
                               SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MAXIMIZED}) {
        desktop.handle({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    }
    // The first restore follows no minimising, so it is not a return to the foreground.
    EXPECT_THAT(notes, ElementsAre("background", "foreground"));
}

TEST(FramePacer, GivesSixtyStepsASecondOnAnyMonitorAndBoundsCatchingUp) {
    using namespace std::chrono_literals;
    const FramePacer::Clock::time_point start;
    for (const int rate : {30, 59, 144}) {
        FramePacer pacer(start);
        int steps = 0;
        for (int frame = 0; frame <= 10 * rate; ++frame)
            steps += pacer.stepsDue(start + frame * 1'000'000'000ns / rate);
        // Ten seconds give 600 steps, and the call at the start itself gives one more.
        EXPECT_EQ(steps, 601);
        EXPECT_EQ(pacer.stepsDue(start + 1h), FramePacer::kMostStepsAtOnce);
        // Steps beyond the limit are dropped, not owed to the next call.
        EXPECT_EQ(pacer.stepsDue(start + 1h), 0);
    }
}

} // namespace
} // namespace vortland
