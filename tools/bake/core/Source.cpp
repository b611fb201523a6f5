/*
 * Reads the content folder into a sorted list of sources, and maps a source's name to its package
 * folder and an offset in its text to a line.
 */
#include "tools/bake/core/Source.h"

#include <algorithm>

namespace vortland::bake {

std::string Source::packageFolder() const {
    if (name.starts_with("game/")) return "td/";
    if (name.starts_with("common/") || name.starts_with("icecream/")) return "layoutdata/";
    return {};
}

Location Source::locate(size_t offset) const {
    const auto breaks = std::ranges::count(std::string_view(text).substr(0, offset), '\n');
    return {path, 1 + static_cast<int>(breaks)};
}

std::vector<Source> readSources(const std::filesystem::path& folder, std::string_view only) {
    std::vector<Source> sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
        const std::string path = entry.path().string();
        auto text = readFile(path);
        if (!text) throw std::runtime_error("cannot read " + path);
        // The filter looks at the whole path, content folder included.
        sources.push_back({.path = path,
                           .name = entry.path().lexically_relative(folder).generic_string(),
                           .text = std::move(*text),
                           .wanted = path.find(only) != path.npos});
    }
    // The folder iterator promises no order, so sorting makes the order of planning repeatable.
    std::ranges::sort(sources, {}, &Source::name);
    return sources;
}

} // namespace vortland::bake
