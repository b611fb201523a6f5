#pragma once

#include "tools/bake/art/Value.h"

namespace vortland::bake {

/// Replaces each `{expression}` by its value. A text that is one expression and nothing else keeps its full
/// precision. Throws BadExpression.
Value interpolate(std::string_view text, const Scope& scope);

} // namespace vortland::bake
