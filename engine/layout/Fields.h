#pragma once

#include "engine/assets/PropertyList.h"
#include "engine/core/Geometry.h"

#include <span>

namespace vortland {

/// A number that is written in full and is small enough to calculate with.
std::optional<float> parseNumber(std::string_view text);

/// Reads the keys of a hand-written dictionary strictly. A getter that meets a wrong value notes it and returns its
/// fallback, so a reader asks for everything in turn and looks at fault() once.
class Fields final {
public:
    /// `defaults` is a dictionary that answers for the keys which `source` lacks, or a missing value.
    Fields(const Property& source, const Property& defaults);
    explicit Fields(const Property& source) : Fields(source, source) {}

    const Property& get(std::string_view key);
    bool has(std::string_view key) { return !get(key).isMissing(); }

    std::string text(std::string_view key, std::string fallback = {});
    float number(std::string_view key, float fallback = 0);
    bool flag(std::string_view key);
    /// [a, b], or one number that stands for both.
    Point pair(std::string_view key, Point fallback = {});
    /// "#rrggbb" or "#rrggbbaa".
    Colour colour(std::string_view key, Colour fallback = kWhite);

    /// In these, a single value stands for a list of one.
    std::span<const Property> list(std::string_view key);
    std::vector<std::string> texts(std::string_view key);
    std::vector<float> numbers(std::string_view key);
    std::vector<Colour> colours(std::string_view key);

    void complain(std::string_view key, std::string_view what);
    /// The first complaint, or else the first key that nobody asked for.
    std::optional<Fault> fault() const;

private:
    template <class Parse>
    auto each(std::string_view key, std::string_view expected, Parse parse);
    template <class T>
    T only(std::string_view key, std::vector<T> values, T fallback);

    const Property& source_;
    const Property& defaults_;
    /// The keys are literals, which outlive this.
    std::vector<std::string_view> asked_;
    std::optional<Fault> fault_;
};

} // namespace vortland
