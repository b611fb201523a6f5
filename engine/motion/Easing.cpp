/*
 * Computes progress curves from a few building blocks: an "in" curve is mirrored to get its "out"
 * or two-sided form, and curves with a parameter are returned as closures that keep it.
 */
#include "engine/motion/Easing.h"

#include "engine/core/Geometry.h"

namespace vortland::ease {
namespace {

/// Makes a back ease overshoot by a tenth.
constexpr float kOvershoot = 1.70158f;

float backIn(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

template <class In>
float inThenOut(float t, In in) {
    // The second half is the first turned about the middle: t = 0.75 gives 1 - in(0.5) / 2.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float springOut(float t, float period) {
    // The decay still leaves about a thousandth at t = 1, so the end is returned outright.
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(radians(360 * t / period));
}

} // namespace

float sineIn(float t) {
    return 1 - std::cos(radians(90 * t));
}

float sineOut(float t) {
    return std::sin(radians(90 * t));
}

float sineInOut(float t) {
    return inThenOut(t, sineIn);
}

float exponentialOut(float t) {
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
}

float backOut(float t) {
    return 1 - backIn(1 - t, kOvershoot);
}

float backInOut(float t) {
    // Each half is drawn at half size, so it has to overshoot by a fifth for a tenth to remain.
    constexpr float kOvershootOfHalf = kOvershoot * 1.525f;
    return inThenOut(t, [](float half) { return backIn(half, kOvershootOfHalf); });
}

float bounceOut(float t) {
    // A dropped ball: the fall takes one unit of time, and each of three bounces is half as long as the last.
    constexpr float kUnits = 2.75f;
    // Starting at 1 puts the ball at the top of a bounce of length 2, so t = 0 gives 1 - 1 * (2 -
    // 1) = 0.
    float time = t * kUnits + 1;
    float halfBounce = 1;
    for (int bounce = 0; bounce < 3 && time > 2 * halfBounce; ++bounce) {
        time -= 2 * halfBounce;
        halfBounce /= 2;
    }
    return 1 - time * (2 * halfBounce - time);
}

Easing elasticIn(float period) {
    return [period](float t) { return 1 - springOut(1 - t, period); };
}

Easing elasticOut(float period) {
    return [period](float t) { return springOut(t, period); };
}

Easing powerInOut(float power) {
    return [power](float t) { return inThenOut(t, [power](float half) { return std::pow(half, power); }); };
}

} // namespace vortland::ease
