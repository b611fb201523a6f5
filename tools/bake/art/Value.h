#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace vortland::bake {

/// A mistake found by code that doesn't know where its text came from. Whoever does know turns it into a Mistake.
struct BadExpression final : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A number with at most four decimals and no trailing zeros.
std::string formatNumber(double number);

/// A number or a text. A text that spells a number serves as one, and keeps its spelling.
class Value final {
public:
    Value(double number = 0) : content_(number) {}
    Value(std::string text) : content_(std::move(text)) {}

    std::optional<double> asNumber() const;
    double number() const;
    std::string text() const;

    /// False for 0, an empty text, "no" and "false".
    bool isTrue() const;

private:
    std::variant<double, std::string> content_;
};

/// The names that an expression can see. A scope never changes, so copies are cheap and threads can share them.
class Scope final {
public:
    [[nodiscard]] Scope with(std::string name, Value value) const;

    /// This scope, and then `other` for the names that this one lacks.
    [[nodiscard]] Scope orElse(const Scope& other) const;

    const Value* find(std::string_view name) const;

private:
    struct Binding {
        std::string name;
        Value value;
        std::shared_ptr<const Binding> outer;
    };

    std::shared_ptr<const Binding> innermost_;
    std::shared_ptr<const Scope> fallback_;
};

} // namespace vortland::bake
