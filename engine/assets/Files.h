#pragma once

#include "engine/core/Result.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace vortland {

/// Finds the package's files by name, and knows the folder that the program may write to.
class Files final {
public:
    Files(std::filesystem::path package, std::filesystem::path writable)
        : package_(std::move(package)), writable_(std::move(writable)) {}

    const std::filesystem::path& packageFolder() const { return package_; }
    const std::filesystem::path& writableFolder() const { return writable_; }

    /// Folders of the package, each ending in '/'.
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }
    void setSearchPaths(std::vector<std::string> paths) { searchPaths_ = std::move(paths); }

    /// Looks along the search paths and then at the package's root. A full path stands for itself.
    std::optional<std::filesystem::path> find(std::string_view name) const;
    Result<std::string> read(std::string_view name) const;

private:
    std::filesystem::path package_;
    std::filesystem::path writable_;
    std::vector<std::string> searchPaths_;
};

Files& files();

Result<std::string> readFile(const std::filesystem::path& file);
/// Writes beside the file and then renames, so that a failure never costs the old contents.
Outcome replaceFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace vortland
