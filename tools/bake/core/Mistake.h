#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace vortland::bake {

struct Location {
    std::string file;
    int line = 1;
};

/// Something wrong in a source. It ends the job that met it; the other jobs carry on, and the bake fails.
class Mistake final : public std::runtime_error {
public:
    template <typename... Args>
    Mistake(const Location& where, fmt::format_string<Args...> what, Args&&... args)
        : std::runtime_error(
              fmt::format("{}:{}: {}", where.file, where.line, fmt::format(what, std::forward<Args>(args)...))) {}
};

} // namespace vortland::bake
