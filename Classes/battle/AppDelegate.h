#pragma once

#include "engine/Application.h"

namespace vortland {

/// The program as the host sees it: its launch, and its going to the background and coming back.
class AppDelegate final : public Application {
public:
    SurfaceRequest surface() const override;
    void launched() override;
    void enteredBackground() override;
    void enteringForeground() override;
};

} // namespace vortland
