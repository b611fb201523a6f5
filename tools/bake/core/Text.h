#pragma once

#include "tools/bake/core/Mistake.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vortland::bake {

/// The pieces between any of the separators, without the empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

std::string_view trimmed(std::string_view text);

/// The finite number that the whole text spells, if it does.
std::optional<double> parseNumber(std::string_view text);

/// A line of a plain-text source that says something.
struct Line {
    Location where;
    std::string text;
    std::vector<std::string> words;

    /// These throw a Mistake if the line is too short or the word is of the wrong kind.
    const std::string& word(size_t index) const;
    double number(size_t index) const;
    int integer(size_t index) const;
};

/// Drops blank lines, and comments: from a `#` that begins a word to the end of its line.
std::vector<Line> linesOf(std::string_view text, Location start);

} // namespace vortland::bake
