/*
 * Converts values between number and text, and looks up names in nested scopes. A scope is a chain
 * of shared, constant bindings with an optional second scope behind it, so adding to one builds a
 * new head and leaves other holders untouched.
 */
#include "tools/bake/art/Value.h"

#include "tools/bake/core/Text.h"

#include <cmath>

namespace vortland::bake {

std::string formatNumber(double number) {
    constexpr double kSteps = 10000;
    if (!std::isfinite(number)) throw BadExpression("the result is not a finite number");
    // 1.23456 becomes 12346 steps, and so 1.2346.
    return fmt::to_string(std::round(number * kSteps) / kSteps + 0.0); // Adding zero turns -0 into 0.
}

std::optional<double> Value::asNumber() const {
    if (const auto* text = std::get_if<std::string>(&content_)) return parseNumber(*text);
    return std::get<double>(content_);
}

double Value::number() const {
    if (const auto number = asNumber()) return *number;
    throw BadExpression(fmt::format("'{}' is not a number", text()));
}

std::string Value::text() const {
    if (const auto* number = std::get_if<double>(&content_)) return formatNumber(*number);
    return std::get<std::string>(content_);
}

bool Value::isTrue() const {
    // A text that spells a number is judged by its value, so "0" is false.
    if (const auto number = asNumber()) return *number != 0;
    const auto& text = std::get<std::string>(content_);
    return !text.empty() && text != "no" && text != "false";
}

Scope Scope::with(std::string name, Value value) const {
    Scope inner = *this;
    inner.innermost_ = std::make_shared<const Binding>(Binding{std::move(name), std::move(value), innermost_});
    return inner;
}

Scope Scope::orElse(const Scope& other) const {
    Scope joined = *this;
    // `other` goes behind any fallback that is already there, so earlier ones win.
    joined.fallback_ = std::make_shared<const Scope>(fallback_ ? fallback_->orElse(other) : other);
    return joined;
}

// The innermost binding of a name hides the outer ones. The result points into the scope's shared
// data and must not outlive it.
const Value* Scope::find(std::string_view name) const {
    for (const Binding* binding = innermost_.get(); binding; binding = binding->outer.get()) {
        if (binding->name == name) return &binding->value;
    }
    return fallback_ ? fallback_->find(name) : nullptr;
}

} // namespace vortland::bake
