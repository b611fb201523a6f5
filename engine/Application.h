#pragma once

namespace vortland {

/// The drawing surface that a program asks for. Depths are in bits.
struct SurfaceRequest {
    const char* viewName = "view";
    int colourChannel = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 8;
};

/// What the host tells a program, always on the game thread.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the engine exists.
    virtual SurfaceRequest surface() const = 0;
    /// Sets the design size and the first scene.
    virtual void launched() = 0;
    virtual void enteredBackground() = 0;
    virtual void enteringForeground() = 0;
};

} // namespace vortland
