#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vortland::bake {

using Bytes = std::string;

std::optional<Bytes> readFile(const std::filesystem::path& path);

/// Makes the folders it needs. A reader sees the old file or the new one, never a part. Throws if it cannot write.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace vortland::bake
