/*
 * Formats in two passes, one to measure and one to write.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace vortland {

std::string filledIn(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text(std::max(0, std::vsnprintf(nullptr, 0, pattern, arguments)), '\0');
    va_end(arguments);
    // The measuring pass used up the argument list, so it is started afresh. A failed measurement
    // counts as length 0.
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

} // namespace vortland
