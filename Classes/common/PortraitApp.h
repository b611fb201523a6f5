#pragma once

#include "engine/Application.h"

namespace vortland {

/// Starts an app that is built on the framework, on an upright screen of 640 by 960 points.
class PortraitApp final : public Application {
public:
    explicit PortraitApp(void (*showFirstScene)()) : showFirstScene_(showFirstScene) {}

    SurfaceRequest surface() const override { return {}; }
    void launched() override;
    void enteredBackground() override;
    void enteringForeground() override;

private:
    void (*showFirstScene_)();
};

} // namespace vortland
