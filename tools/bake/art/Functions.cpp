/*
 * Holds the functions that expressions can call, in a table from name to argument limits and code.
 * callFunction() checks the count first, so the functions index their arguments without checking
 * again. Colours arrive and leave as text and are three channels from 0 to 255 in between. Chance
 * comes from randomFrom(), a hash of its arguments that keeps no state, so rand, noise and ragged
 * do not depend on the order of calls.
 */
#include "tools/bake/art/Functions.h"

#include "tools/bake/art/Curve.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <unordered_map>

namespace vortland::bake {
namespace {

using Arguments = std::span<const Value>;
using Colour = std::array<double, 3>;

// Expressions give and get angles in degrees: sin and cos multiply by this, atan2 divides by it.
constexpr double kDegree = std::numbers::pi / 180;
// An ordinary upper limit, not a special value: 1001 arguments are refused.
constexpr size_t kAny = 1000;

double unit(double t) {
    return std::clamp(t, 0.0, 1.0);
}

Colour colourOf(const Value& value) {
    std::string text = value.text();
    // Doubles each digit of the short form, so #3fa becomes #33ffaa. Other texts of four
    // characters fail the check below.
    if (text.size() == 4) text = {text[0], text[1], text[1], text[2], text[2], text[3], text[3]};
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    // The number must reach the very end, so a stray letter among the digits is refused. The
    // length is tested first, which keeps the later reads within the text.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        throw BadExpression(fmt::format("'{}' is not a colour like #rrggbb", value.text()));
    }
    return {double(rgb >> 16), double(rgb >> 8 & 0xff), double(rgb & 0xff)};
}

Value blend(const Colour& from, const Colour& to, double share) {
    // A share outside 0 to 1 overshoots, and the clamp keeps each channel to two hex digits.
    // Halfway from #000000 to #ffffff is 127.5, rounded to 128, or #808080.
    const auto channel = [&](size_t i) { return std::clamp(std::lround(std::lerp(from[i], to[i], share)), 0L, 255L); };
    return fmt::format("#{:02x}{:02x}{:02x}", channel(0), channel(1), channel(2));
}

Value mix(Arguments a) {
    // The first argument decides between numbers and colours. Numbers are not limited: mix(0, 10,
    // 1.5) is 15.
    if (a[0].asNumber()) return std::lerp(a[0].number(), a[1].number(), a[2].number());
    return blend(colourOf(a[0]), colourOf(a[1]), a[2].number());
}

/// A shade that keeps its saturation: the weaker a channel is, the more it loses.
Value deeper(Arguments a) {
    const double depth = a[1].number();
    Colour colour = colourOf(a[0]);
    // At depth 0.5 the power is 2.2 and the factor 0.8, so 255 becomes 204 but 128 drops to about
    // 45. Depth 0 changes nothing.
    for (double& channel : colour) channel = 255 * std::pow(channel / 255, 1 + 2.4 * depth) * (1 - 0.4 * depth);
    // Blending the colour with itself serves to round, limit and format it.
    return blend(colour, colour, 0);
}

Value ramp(Arguments a) {
    const double t = a[0].number(), from = a[1].number(), to = a[2].number();
    // The limits may be reversed: ramp(2, 10, 0) is 0.8. Equal limits make a step from 0 to 1
    // there, which avoids dividing by zero.
    return from == to ? double(t >= to) : unit((t - from) / (to - from));
}

Value pick(Arguments a) {
    const auto count = std::ssize(a) - 1;
    const auto index = std::lround(std::floor(a[0].number())) % count;
    // The remainder of a negative index is negative, so count is added to wrap it round: with
    // three choices, -1 gives 2, the last. The leading 1 skips the index argument.
    return a[1 + (index + count) % count];
}

Value arc(Arguments a) {
    const double t = unit(a[0].number());
    // Rises from 0 to 1 at the middle and falls back to 0; at 0.25 it is 0.75.
    return 4 * t * (1 - t);
}

/// Rolling hills from 0 to 1, about one unit across.
double noise(double x, double y, const Value& seed) {
    const double left = std::floor(x), top = std::floor(y);
    // Each whole-numbered corner has its own random height. Neighbouring squares hash the same
    // corners, so they meet without a step.
    const auto corner = [&](double dx, double dy) {
        return randomFrom(std::array<Value, 3>{left + dx, top + dy, seed});
    };
    const auto row = [&](double dy) { return std::lerp(corner(0, dy), corner(1, dy), smooth(x - left)); };
    return std::lerp(row(0), row(1), smooth(y - top));
}

Value spline(Arguments lists, bool isClosed) {
    std::string joined;
    // The space keeps the last number of one list from running into the first of the next.
    for (const Value& list : lists) joined += list.text() + ' ';
    return splineThrough(parsePoints(joined), isClosed);
}

/// ragged(path, depth, spacing): the same strokes, wandering up to `depth` to either side.
Value ragged(Arguments a) {
    if (a[2].number() <= 0) throw BadExpression("the spacing must be above 0");
    std::string data;
    for (const Curve& curve : parseCurves(a[0].text())) {
        std::vector<Point> points;
        for (const Station& station : curve.stations(a[2].number())) {
            // The chance is drawn from the station's own position, so strokes that share a station
            // get the same chance there. It is spread from 0..1 to -1..1: with depth 4, a chance
            // of 0.75 moves the point by 2.
            const double chance = randomFrom(std::array<Value, 2>{station.point.x, station.point.y});
            points.push_back(station.aside(a[1].number() * (2 * chance - 1)));
        }
        data += splineThrough(points, curve.isClosed);
    }
    return data;
}

struct Function {
    size_t fewest;
    size_t most;
    Value (*call)(Arguments);
};

// In clamp the upper limit is applied last and wins if the limits are reversed, a case that
// std::clamp leaves undefined.
const std::unordered_map<std::string_view, Function> kFunctions = {
    {"sin", {1, 1, [](Arguments a) -> Value { return std::sin(a[0].number() * kDegree); }}},
    {"cos", {1, 1, [](Arguments a) -> Value { return std::cos(a[0].number() * kDegree); }}},
    {"atan2", {2, 2, [](Arguments a) -> Value { return std::atan2(a[0].number(), a[1].number()) / kDegree; }}},
    {"abs", {1, 1, [](Arguments a) -> Value { return std::abs(a[0].number()); }}},
    {"min", {1, kAny, [](Arguments a) { return std::ranges::min(a, {}, &Value::number); }}},
    {"max", {1, kAny, [](Arguments a) { return std::ranges::max(a, {}, &Value::number); }}},
    {"floor", {1, 1, [](Arguments a) -> Value { return std::floor(a[0].number()); }}},
    {"round", {1, 1, [](Arguments a) -> Value { return std::round(a[0].number()); }}},
    {"sqrt", {1, 1, [](Arguments a) -> Value { return std::sqrt(a[0].number()); }}},
    {"pow", {2, 2, [](Arguments a) -> Value { return std::pow(a[0].number(), a[1].number()); }}},
    {"clamp",
     {3, 3, [](Arguments a) -> Value { return std::min(std::max(a[0].number(), a[1].number()), a[2].number()); }}},
    {"mix", {3, 3, mix}},
    {"ramp", {3, 3, ramp}},
    {"smooth", {1, 1, [](Arguments a) -> Value { return smooth(a[0].number()); }}},
    {"easeIn", {1, 1, [](Arguments a) -> Value { return easeIn(a[0].number()); }}},
    {"easeOut", {1, 1, [](Arguments a) -> Value { return easeOut(a[0].number()); }}},
    {"arc", {1, 1, arc}},
    {"rand", {1, kAny, [](Arguments a) -> Value { return randomFrom(a); }}},
    {"pick", {2, kAny, pick}},
    {"darker",
     {2, 2,
      [](Arguments a) {
          return blend(colourOf(a[0]), {0, 0, 0}, a[1].number());
      }}},
    {"lighter",
     {2, 2,
      [](Arguments a) {
          return blend(colourOf(a[0]), {255, 255, 255}, a[1].number());
      }}},
    {"deeper", {2, 2, deeper}},
    {"noise", {3, 3, [](Arguments a) -> Value { return noise(a[0].number(), a[1].number(), a[2]); }}},
    {"curve", {1, kAny, [](Arguments a) { return spline(a, false); }}},
    {"loop", {1, kAny, [](Arguments a) { return spline(a, true); }}},
    {"ragged", {3, 3, ragged}},
    {"pad",
     {2, 2,
      [](Arguments a) -> Value {
          // The width counts a minus sign and is at least 1: pad(7, 3) is 007 and pad(-7, 3) is
          // -07.
          return fmt::format("{:0{}}", std::lround(a[0].number()), std::max(1L, std::lround(a[1].number())));
      }}},
};

/// The finaliser of SplitMix64: every bit of the input reaches every bit of the result.
uint64_t scramble(uint64_t bits) {
    // Adding first keeps an input of 0 from staying 0. The arithmetic is unsigned, so overflow
    // simply wraps.
    bits += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

} // namespace

Value callFunction(std::string_view name, Arguments arguments) {
    const auto found = kFunctions.find(name);
    if (found == kFunctions.end()) throw BadExpression(fmt::format("there is no function '{}'", name));
    const Function& function = found->second;
    if (arguments.size() < function.fewest || arguments.size() > function.most) {
        throw BadExpression(fmt::format("{}() cannot take {} arguments", name, arguments.size()));
    }
    return function.call(arguments);
}

double randomFrom(Arguments arguments) {
    uint64_t bits = 0;
    for (const Value& argument : arguments) {
        if (const auto number = argument.asNumber()) {
            // Numbers count to the nearest thousandth, so 0.1 + 0.2 and 0.3 give the same result
            // despite their rounding errors. Each argument is mixed into the bits so far, which
            // makes their order matter.
            bits = scramble(bits ^ static_cast<uint64_t>(std::llround(*number * 1000)));
        } else {
            for (const char letter : argument.text()) bits = scramble(bits ^ static_cast<unsigned char>(letter));
        }
    }
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them to at least 0 and
    // below 1.
    return std::ldexp(static_cast<double>(bits >> 11), -53);
}

double smooth(double t) {
    t = unit(t);
    // The slope is 0 at both ends, so joined pieces meet without a kink; 0.25 gives 0.15625.
    return t * t * (3 - 2 * t);
}

double easeIn(double t) {
    return unit(t) * unit(t);
}

double easeOut(double t) {
    // The mirror image of easeIn(), fast at first: 0.25 gives 1 - 0.5625, or 0.4375.
    return 1 - easeIn(1 - t);
}

} // namespace vortland::bake
