#pragma once

#include "engine/Application.h"
#include "engine/core/Geometry.h"
#include "engine/core/Result.h"

#include <memory>

struct SDL_Window;

namespace vortland {

/// A desktop window with a current OpenGL ES 2 context.
class Window final {
public:
    struct Setup {
        Size size;
        /// Shrinks the window, keeping its shape, where the desktop is too small for it.
        bool fitDesktop = false;
        bool fullscreen = false;
        SurfaceRequest surface;
    };

    static Result<std::unique_ptr<Window>> open(const Setup& setup);
    Window() = default;
    Window(const Window&) = delete;
    ~Window();

    Size pixels() const;
    /// In the units of mouse events, which on a high-DPI screen are larger than pixels.
    Size size() const;
    void toggleFullscreen();
    void present();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace vortland
