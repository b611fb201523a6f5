#pragma once

#include <cstdint>

namespace vortland {

/// How often this thread has called operator new.
std::int64_t allocationsSoFar();

} // namespace vortland
