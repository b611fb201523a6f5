#pragma once

#include "tools/bake/art/Value.h"

#include <span>

namespace vortland::bake {

/// Calls one of the functions that expressions offer. Throws BadExpression.
Value callFunction(std::string_view name, std::span<const Value> arguments);

/// A number from 0 to 1 that depends only on the arguments, on any machine.
double randomFrom(std::span<const Value> arguments);

/// Curves from (0, 0) to (1, 1), level outside that range.
double smooth(double t);
double easeIn(double t);
double easeOut(double t);

} // namespace vortland::bake
