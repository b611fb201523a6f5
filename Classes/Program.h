// The way into the program's library.
#pragma once

#include "engine/Application.h"

namespace vortland {

enum class App { game, icecream, scenes };

/// The start hook: the process's one application object, set to start the given app.
Application& startApplication(App app);

} // namespace vortland
