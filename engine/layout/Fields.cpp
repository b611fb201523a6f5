/*
 * Reads typed values out of a dictionary and remembers the first thing that was wrong.
 * Single-value getters go through the list getters, which go through each(), list() and get(), so
 * get() sees every key that is asked for. fault() compares that record with the keys present, so
 * it must come after the last getter, and an optional key must be asked for even when its value is
 * not needed.
 */
#include "engine/layout/Fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace vortland {
namespace {

constexpr float kLargestNumber = 1e5f;

std::optional<Colour> parseColour(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t rgba = 0;
    // Parsing must reach the end of the text, so "#12g456" is refused at the g.
    if (std::from_chars(text.begin() + 1, text.end(), rgba, 16).ptr != text.end()) return std::nullopt;
    // Without an alpha the colour is opaque: #ff8800 becomes ff8800ff, which is then split into
    // bytes from the top.
    if (text.size() == 7) rgba = rgba << 8 | 0xff;
    const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return Colour{byte(24), byte(16), byte(8), byte(0)};
}

} // namespace

std::optional<float> parseNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The end test refuses "12px". The comparison also refuses infinity and NaN, since it is false
    // for both.
    const bool sound = error == std::errc() && end == text.end() && std::abs(number) <= kLargestNumber;
    return sound ? std::optional(number) : std::nullopt;
}

// Keeps references to both properties, so they must outlive this object.
Fields::Fields(const Property& source, const Property& defaults) : source_(source), defaults_(defaults) {
    const auto isDictionary = [](const Property& value) { return value.kind() == Property::Kind::dictionary; };
    if (!isDictionary(source) || !(isDictionary(defaults) || defaults.isMissing())) {
        fault_ = Fault{"keys and values were expected"};
    }
}

const Property& Fields::get(std::string_view key) {
    // Noted whether or not the key is present. A value in the source replaces the default whole;
    // lists are not merged.
    asked_.push_back(key);
    const Property& own = source_[key];
    return own.isMissing() ? defaults_[key] : own;
}

std::span<const Property> Fields::list(std::string_view key) {
    const Property& value = get(key);
    if (value.isMissing() || value.kind() == Property::Kind::array) return value.items();
    // A view of the stored property itself, not of a copy.
    return {&value, 1};
}

template <class Parse>
auto Fields::each(std::string_view key, std::string_view expected, Parse parse) {
    std::vector<typename std::invoke_result_t<Parse, std::string>::value_type> values;
    for (const Property& item : list(key)) {
        const auto value = item.kind() == Property::Kind::scalar ? parse(item.text()) : std::nullopt;
        // Wrong items are left out, so the result can be shorter than the list.
        value ? values.push_back(*value) : complain(key, expected);
    }
    return values;
}

template <class T>
T Fields::only(std::string_view key, std::vector<T> values, T fallback) {
    if (get(key).kind() == Property::Kind::array) complain(key, "must not be a list");
    // A lone value that failed to parse leaves the vector empty and yields the fallback. A list of
    // one draws a complaint, yet its value is returned.
    return values.size() == 1 ? std::move(values.front()) : std::move(fallback);
}

std::vector<std::string> Fields::texts(std::string_view key) {
    return each(key, "must be text", [](const std::string& text) { return std::optional(text); });
}

std::vector<float> Fields::numbers(std::string_view key) {
    return each(key, "must be a number of a sensible size", parseNumber);
}

std::vector<Colour> Fields::colours(std::string_view key) {
    return each(key, "must be a colour such as #ff8800", parseColour);
}

std::string Fields::text(std::string_view key, std::string fallback) {
    return only(key, texts(key), std::move(fallback));
}

float Fields::number(std::string_view key, float fallback) {
    return only(key, numbers(key), fallback);
}

Colour Fields::colour(std::string_view key, Colour fallback) {
    return only(key, colours(key), fallback);
}

bool Fields::flag(std::string_view key) {
    const std::string value = text(key, "0");
    // A missing key reads as "0" and draws no complaint; other text than these two complains and
    // counts as false.
    if (value != "0" && value != "1") complain(key, "must be true or false");
    return value == "1";
}

Point Fields::pair(std::string_view key, Point fallback) {
    const std::vector<float> values = numbers(key);
    // With one number, front and back are the same element: 3 gives (3, 3), while [3, 4] gives (3,
    // 4).
    if (values.size() == 1 || values.size() == 2) return {values.front(), values.back()};
    // A missing key is no error and quietly gives the fallback.
    if (has(key)) complain(key, "must be one number or two");
    return fallback;
}

void Fields::complain(std::string_view key, std::string_view what) {
    // Later complaints are dropped, so the first one is what gets reported.
    if (!fault_) fault_ = Fault{fmt::format("\"{}\" {}", key, what)};
}

std::optional<Fault> Fields::fault() const {
    if (fault_) return fault_;
    // Checks the source alone; keys found just in the defaults are not reported.
    for (const Property& item : source_.items()) {
        if (std::ranges::find(asked_, item.key()) == asked_.end()) {
            return Fault{fmt::format("\"{}\" is not a key here", item.key())};
        }
    }
    return std::nullopt;
}

} // namespace vortland
