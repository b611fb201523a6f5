/*
 * Finds package files by name, reads whole files into memory and replaces files by way of a draft.
 * Missing or unreadable files come back as an empty optional or a Fault with its reason.
 */
#include "engine/assets/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <unistd.h>

namespace vortland {

namespace fs = std::filesystem;

std::optional<fs::path> Files::find(std::string_view name) const {
    std::error_code unreadable;
    for (const std::string& folder : searchPaths_) {
        // Joining a full path to a folder yields the full path alone, so such a name passes
        // through unchanged. With the error code, a place that cannot be examined counts as not
        // found.
        if (fs::path file = package_ / folder / name; fs::is_regular_file(file, unreadable)) return file;
    }
    if (fs::path file = package_ / name; fs::is_regular_file(file, unreadable)) return file;
    return std::nullopt;
}

Result<std::string> Files::read(std::string_view name) const {
    const auto file = find(name);
    if (!file) return Fault{"no such file"};
    return readFile(*file);
}

Result<std::string> readFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return Fault{error.message()};
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
        return Fault{"cannot be read"};
    }
    return bytes;
}

Outcome replaceFile(const fs::path& file, std::string_view bytes) {
    const std::string draft = file.string() + ".new";
    std::FILE* stream = std::fopen(draft.c_str(), "wb");
    if (!stream) return Fault{std::strerror(errno)};
    // fflush hands the bytes to the system and fsync to the disk. Both must succeed before the
    // rename, or a crash could leave the final name on incomplete contents.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
                         std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
    if (std::fclose(stream) == 0 && written && std::rename(draft.c_str(), file.c_str()) == 0) return Done{};
    // Kept before remove, which may change errno.
    Fault fault{std::strerror(errno)};
    std::remove(draft.c_str());
    return fault;
}

} // namespace vortland
