#pragma once

#include <nlohmann/json.hpp>

namespace vortland::bake {

using Json = nlohmann::ordered_json;

/// The same data as an XML property list. A null becomes an empty string.
std::string toPropertyList(const Json& root);

} // namespace vortland::bake
