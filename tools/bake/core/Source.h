#pragma once

#include "tools/bake/core/Files.h"
#include "tools/bake/core/Text.h"

namespace vortland::bake {

/// One file under `content/`.
struct Source {
    std::string path; ///< As the user would open it: "content/game/maps/level0.svg".
    std::string name; ///< From the content folder: "game/maps/level0.svg".
    std::string text;
    bool wanted = true; ///< False when `--only` leaves it out. Other sources may still draw on it.

    /// Where in the package its results go: "td/" or "layoutdata/"; empty for the library, which makes nothing.
    std::string packageFolder() const;

    Location locate(size_t offset = 0) const;
    std::vector<Line> lines() const { return linesOf(text, {path}); }
};

/// Every file under the folder, in order of name.
std::vector<Source> readSources(const std::filesystem::path& folder, std::string_view only);

} // namespace vortland::bake
