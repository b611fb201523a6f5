/*
 * Reads whole files into memory, and replaces files through a draft that is renamed into place.
 */
#include "tools/bake/core/Files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <fstream>

namespace vortland::bake {

std::optional<Bytes> readFile(const std::filesystem::path& path) {
    // Opens at the end, so that tellg gives the size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in || !std::filesystem::is_regular_file(path)) return std::nullopt;
    Bytes bytes(static_cast<size_t>(in.tellg()), '\0');
    if (!in.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    static std::atomic<int> serial;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // Process id and serial keep bakers and threads apart; sharing the target's folder keeps the
    // rename within one file system.
    const std::filesystem::path draft = fmt::format("{}.{}-{}.tmp", path.string(), getpid(), serial++);
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Flushes, so that a full disk shows before the rename.
    out.close();
    if (!out) {
        std::filesystem::remove(draft);
        throw std::runtime_error("cannot write " + path.string());
    }
    std::filesystem::rename(draft, path);
}

} // namespace vortland::bake
