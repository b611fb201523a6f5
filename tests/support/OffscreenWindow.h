#pragma once

#include "host/Window.h"

namespace vortland {

/// A window of that size that needs no display. It stays open until another size is asked for.
Window& offscreenWindow(Size size);

} // namespace vortland
