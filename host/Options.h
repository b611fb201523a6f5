#pragma once

#include "Classes/Program.h"
#include "engine/core/Geometry.h"

#include <filesystem>
#include <optional>
#include <variant>

namespace vortland {

struct Options {
    App app = App::game;
    std::optional<Size> windowSize;
    bool fullscreen = false;
    bool java = true;
    std::filesystem::path package;
    std::filesystem::path dataFolder;
    bool dataFolderWasGiven = false;
    std::string moreGamesUrl;
    std::string privacyUrl;
};

/// The options, or the status to exit with after help, the version or a complaint has been printed.
std::variant<Options, int> parseCommandLine(int count, const char* const* arguments);

/// The folder that holds the executable.
std::filesystem::path programFolder();

} // namespace vortland
