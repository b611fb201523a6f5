// Runs the classes of host/java on a virtual machine inside this process, as a phone would run its app's.
#pragma once

#include "engine/core/Result.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace vortland {

struct JavaSetup {
    /// Jars; where two hold a class of one name, the first wins.
    std::vector<std::filesystem::path> classPath;
    std::filesystem::path package;
    /// Empty for the user's own pictures folder.
    std::filesystem::path picturesFolder;
    std::string moreGamesUrl;
    /// Further options for the virtual machine.
    std::vector<std::string> options;
};

/// While one exists, the bridges have their Java objects.
class JavaSide final {
public:
    /// Call it on the game thread. A process can have only one virtual machine, ever, so a later start keeps the class
    /// path and the options of the first.
    static Result<std::unique_ptr<JavaSide>> start(const JavaSetup& setup);

    JavaSide() = default;
    JavaSide(const JavaSide&) = delete;
    ~JavaSide();

    /// Hands a web address to the user's browser. Without a Java side it only says that it cannot.
    static void openPage(const std::string& address);
};

} // namespace vortland
