/*
 * Opens an SDL window with an OpenGL ES 2 context, and wraps its sizes, fullscreen switch and
 * buffer swap. Opening runs in a fixed order: hints, then the video system, then the context's
 * attributes, then the window and its context. A failure on the way returns a Fault, and the
 * destructor of the half-made Window releases what it already holds.
 */
#include "host/Window.h"

#include <SDL.h>

#include <algorithm>

namespace vortland {
namespace {

// SDL reads these attributes when it creates the window and context, so call this before either.
void requestSurface(const SurfaceRequest& surface) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, surface.colourChannel);
    }
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);
}

Size fittedToDesktop(Size size) {
    // Room kept for the title bar, which is not part of the size asked of SDL.
    constexpr float kTitleBar = 48;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    // The 1 keeps the window from growing. On a usable desktop of 1024 by 768, 1136 by 640 gives
    // factors of about 0.90 and 1.13, so the width decides and the window becomes about 1024 by
    // 577.
    return size * std::min({1.0f, static_cast<float>(desktop.w) / size.width,
                            (static_cast<float>(desktop.h) - kTitleBar) / size.height});
}

/// Without a display SDL falls back on drivers that show nothing. Those are only for whoever asks for them by name.
bool hasDisplay() {
    // Needs a started video system: before that SDL returns null here, which a string_view must
    // not be built from.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

Size measured(void (*measure)(SDL_Window*, int*, int*), SDL_Window* window) {
    int width = 0;
    int height = 0;
    measure(window, &width, &height);
    // At least 1 each way, so that callers can divide by a side.
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

} // namespace

Result<std::unique_ptr<Window>> Window::open(const Setup& setup) {
    // Stops SDL from reporting a touch a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The final 0 leaves a value that the user has already set.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", setup.surface.viewName, 0);
    // Keeps the Wayland library from complaining where there is plainly no display to try.
    const bool mayHaveDisplay =
        SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_GetHint(SDL_HINT_VIDEODRIVER);
    auto window = std::make_unique<Window>();
    // The order counts: hasDisplay may be asked only once the video system has started.
    if (!mayHaveDisplay || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !hasDisplay()) {
        return Fault{"there is no display to open it on"};
    }

    requestSurface(setup.surface);
    const Size size = setup.fitDesktop ? fittedToDesktop(setup.size) : setup.size;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (setup.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window->window_ = SDL_CreateWindow("Vortland", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(size.width), static_cast<int>(size.height), flags);
    if (window->window_) window->context_ = SDL_GL_CreateContext(window->window_);
    // Covers both failures, since the context also stays null when there is no window.
    if (!window->context_) return Fault{SDL_GetError()};
    SDL_GL_SetSwapInterval(1);
    // SDL 2 can start with text input on, which would send typed text as events besides the key
    // presses.
    SDL_StopTextInput();
    return window;
}

Window::~Window() {
    // The context goes before the window it was made for.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::pixels() const {
    return measured(SDL_GL_GetDrawableSize, window_);
}

Size Window::size() const {
    return measured(SDL_GetWindowSize, window_);
}

void Window::toggleFullscreen() {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this test
    // recognises either kind.
    const bool isFullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

} // namespace vortland
