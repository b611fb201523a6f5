#pragma once

#include <functional>

namespace vortland {

/// Bends progress from 0 to 1. It may overshoot on the way.
using Easing = std::function<float(float)>;

namespace ease {

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float exponentialOut(float t);
float backOut(float t);
float backInOut(float t);
float bounceOut(float t);
Easing elasticIn(float period = 0.3f);
Easing elasticOut(float period = 0.3f);
Easing powerInOut(float power);

} // namespace ease
} // namespace vortland
