#pragma once

#include <cstdlib>

namespace vortland {

/// A number from the environment, with which these tests can be run for much longer than CI does.
inline int setting(const char* name, int usually) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : usually;
}

} // namespace vortland
