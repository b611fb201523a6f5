/*
 * Splits recipe and score text into words and groups the lines into blocks. `Words` keeps a
 * position that `word` and a successful `accept` move forward, so readers take words strictly in
 * order and finish with `expectEnd`.
 */
#include "tools/bake/audio/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace vortland::bake {

Words::Words(const Line& line) : where_(line.where) {
    std::istringstream stream(line.text);
    // Skipping white space first lets trailing blanks end the loop instead of adding an empty
    // word.
    while (!(stream >> std::ws).eof())
        if (!(stream >> std::quoted(words_.emplace_back()))) fail("a quotation is not closed");
}

std::string Words::word() {
    if (atEnd()) fail("something must follow '{}'", words_.back());
    return words_[next_++];
}

bool Words::accept(std::string_view expected) {
    // Leaves the position alone if the word differs, so callers can try one keyword after another.
    if (atEnd() || words_[next_] != expected) return false;
    ++next_;
    return true;
}

double Words::numberIn(std::string_view text, double lowest, double highest) const {
    const auto value = parseNumber(text);
    if (!value || *value < lowest || *value > highest)
        fail("'{}' is not a number from {} to {}", text, lowest, highest);
    return *value;
}

void Words::expectEnd() const {
    if (!atEnd()) fail("'{}' is not expected here", words_[next_]);
}

std::size_t Words::indexOf(std::string_view word, std::span<const std::string_view> names) const {
    const auto found = std::ranges::find(names, word);
    if (found == names.end()) fail("'{}' is not one of: {}", word, fmt::join(names, ", "));
    return found - names.begin();
}

std::vector<Block> readBlocks(const Source& source) {
    std::vector<Block> blocks;
    // Empty rows are kept so that line numbers, which start at 1, still find their row.
    const std::vector<std::string> rows = splitAt('\n', source.text);
    for (const Line& written : source.lines()) {
        const Words line(written);
        // A row that begins with the line's text has no indentation: "  c4" does not start with
        // "c4".
        if (rows[written.where.line - 1].starts_with(written.text))
            blocks.push_back({line, {}});
        else if (blocks.empty())
            line.fail("an indented line has no heading");
        else
            blocks.back().body.push_back(line);
    }
    return blocks;
}

std::vector<std::string> splitAt(char separator, std::string_view text) {
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

} // namespace vortland::bake
