#pragma once

#include <string>
#include <string_view>

namespace vortland {

/// Bakes a layout into a new file in the stage's data folder, and returns that file's full path.
std::string layoutFile(std::string_view json);

} // namespace vortland
