/*
 * Cuts plain text into words, numbers and lines. The planners get their lines from linesOf, which
 * strips comments and blanks and splits the rest, and then ask each Line for typed words; a failed
 * request throws a Mistake that carries the line's location.
 */
#include "tools/bake/core/Text.h"

#include <charconv>
#include <cmath>

namespace vortland::bake {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

std::string_view withoutComment(std::string_view line) {
    for (size_t at = line.find('#'); at != line.npos; at = line.find('#', at + 1)) {
        // A `#` inside a word stays: `a#b # c` is cut before the second one.
        if (at == 0 || kSpace.find(line[at - 1]) != kSpace.npos) return line.substr(0, at);
    }
    return line;
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        // For the last piece `end` is npos; substr then stops at the end of the text, and the
        // search below finds nothing and ends the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::string_view trimmed(std::string_view text) {
    const size_t start = text.find_first_not_of(kSpace);
    if (start == text.npos) return {};
    return text.substr(start, text.find_last_not_of(kSpace) + 1 - start);
}

std::optional<double> parseNumber(std::string_view text) {
    text = trimmed(text);
    // from_chars does not accept a leading plus. It does accept `inf` and `nan`, and stops quietly
    // at the `p` of `12px`, hence the three tests below.
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

const std::string& Line::word(size_t index) const {
    // Reading the last word needs at least one, which linesOf ensures by dropping empty lines.
    if (index >= words.size()) throw Mistake(where, "something is missing after '{}'", words.back());
    return words[index];
}

double Line::number(size_t index) const {
    const auto value = parseNumber(word(index));
    if (!value) throw Mistake(where, "'{}' is not a number", words[index]);
    return *value;
}

int Line::integer(size_t index) const {
    const double value = number(index);
    // The limit keeps the cast within the range of int. `2.0` passes as 2, `2.5` does not.
    if (value != std::floor(value) || std::abs(value) > 1e9) {
        throw Mistake(where, "'{}' is not a whole number", words[index]);
    }
    return static_cast<int>(value);
}

std::vector<Line> linesOf(std::string_view text, Location start) {
    std::vector<Line> lines;
    // Counts dropped lines too, so that locations match the file.
    for (size_t at = 0; at < text.size(); ++start.line) {
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = trimmed(withoutComment(text.substr(at, end - at)));
        if (!line.empty()) lines.push_back({start, std::string(line), split(line)});
        at = end + 1;
    }
    return lines;
}

} // namespace vortland::bake
