#pragma once

#include <cstdlib>
#include <filesystem>

namespace vortland {

/// A new, empty folder that goes with this object. Its name has a space and a letter beyond ASCII.
class ScratchFolder final {
public:
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "vörtland test XXXXXX";
        path_ = mkdtemp(pattern.data());
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace vortland
