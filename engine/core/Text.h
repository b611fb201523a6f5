#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace vortland {

/// Fills in a printf pattern, as frame and key names are written: filledIn("Stage_%d.png", 3).
[[gnu::format(printf, 1, 2)]] std::string filledIn(const char* pattern, ...);

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

/// A hash map that can be searched with a string_view, without allocating.
template <class T>
using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

} // namespace vortland
