#pragma once

#include "tools/bake/core/Source.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vortland::bake {

/// One line of a recipe or a score, which is read word by word. Every mistake names its file and line.
class Words final {
public:
    /// Text in double quotes is one word.
    explicit Words(const Line& line);

    [[nodiscard]] const Location& where() const { return where_; }
    [[nodiscard]] bool atEnd() const { return next_ == words_.size(); }
    [[nodiscard]] std::span<const std::string> words() const { return words_; }

    std::string word();
    /// Takes the next word if it is `expected`.
    bool accept(std::string_view expected);
    double number(double lowest, double highest) { return numberIn(word(), lowest, highest); }
    [[nodiscard]] double numberIn(std::string_view text, double lowest, double highest) const;
    void expectEnd() const;

    /// The place of `word` among `names`, as the enumeration that lists them in the same order.
    template <class Enum>
    [[nodiscard]] Enum choice(std::string_view word, std::initializer_list<std::string_view> names) const {
        return static_cast<Enum>(indexOf(word, names));
    }

    template <class... Args>
    [[noreturn]] void fail(fmt::format_string<Args...> what, Args&&... args) const {
        throw Mistake(where_, what, std::forward<Args>(args)...);
    }

private:
    [[nodiscard]] std::size_t indexOf(std::string_view word, std::span<const std::string_view> names) const;

    Location where_;
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

/// A line at the margin and the indented lines below it.
struct Block {
    Words head;
    std::vector<Words> body;
};

[[nodiscard]] std::vector<Block> readBlocks(const Source& source);

/// Unlike `split`, this keeps the empty pieces, so there is always at least one.
[[nodiscard]] std::vector<std::string> splitAt(char separator, std::string_view text);

} // namespace vortland::bake
