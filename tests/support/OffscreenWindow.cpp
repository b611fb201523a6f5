#include "tests/support/OffscreenWindow.h"

#include <SDL.h>

#include <cstdio>

namespace vortland {

Window& offscreenWindow(Size size) {
    // Never closed, so that the driver is still loaded when leaks are looked for at exit.
    static auto& window = *std::make_unique<std::unique_ptr<Window>>().release();
    if (window && window->pixels() == size) return *window;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto opened = Window::open({.size = size});
    if (!opened) {
        std::fprintf(stderr, "cannot draw off screen: %s\n", opened.reason().c_str());
        std::abort();
    }
    window = std::move(*opened);
    return *window;
}

} // namespace vortland
