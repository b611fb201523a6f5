/*
 * Replaces the braced expressions in a text, computing each value while parsing it, with no syntax
 * tree in between. interpolate() copies the plain text and starts an Evaluator just past each
 * opening brace; the Evaluator advances the same view, so copying resumes after the closing brace.
 * Its methods descend from the loosest binding to the tightest: conditional(), binary(), unary(),
 * primary(). Mistakes are thrown as BadExpression, without a location, for the caller to add one.
 */
#include "tools/bake/art/Expression.h"

#include "tools/bake/art/Functions.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

namespace vortland::bake {
namespace {

bool bothNumbers(const Value& a, const Value& b) {
    return a.asNumber() && b.asNumber();
}

// Compares by value if both sides are numbers; otherwise both are compared as text, so a number
// and a word are simply unequal.
bool equal(const Value& a, const Value& b) {
    return bothNumbers(a, b) ? a.number() == b.number() : a.text() == b.text();
}

// Serves both division and remainder. The remainder comes from fmod, which keeps the sign of the
// left side: -1 % 3 is -1.
double divisor(const Value& value) {
    if (value.number() == 0) throw BadExpression("division by zero");
    return value.number();
}

// A higher precedence binds tighter. Both operands are already read when apply is called, so
// skipping the right side of "||" and "&&" is the work of binary().
struct Operator {
    std::string_view sign;
    int precedence;
    Value (*apply)(const Value&, const Value&);
};

using Operand = const Value&;

/// A sign stands before any shorter one that begins it.
constexpr Operator kOperators[] = {
    {"||", 1, [](Operand a, Operand b) -> Value { return a.isTrue() || b.isTrue(); }},
    {"&&", 2, [](Operand a, Operand b) -> Value { return a.isTrue() && b.isTrue(); }},
    {"==", 3, [](Operand a, Operand b) -> Value { return equal(a, b); }},
    {"!=", 3, [](Operand a, Operand b) -> Value { return !equal(a, b); }},
    {"<=", 4, [](Operand a, Operand b) -> Value { return a.number() <= b.number(); }},
    {">=", 4, [](Operand a, Operand b) -> Value { return a.number() >= b.number(); }},
    {"<", 4, [](Operand a, Operand b) -> Value { return a.number() < b.number(); }},
    {">", 4, [](Operand a, Operand b) -> Value { return a.number() > b.number(); }},
    {"+", 5,
     [](Operand a, Operand b) { return bothNumbers(a, b) ? Value(a.number() + b.number()) : a.text() + b.text(); }},
    {"-", 5, [](Operand a, Operand b) -> Value { return a.number() - b.number(); }},
    {"*", 6, [](Operand a, Operand b) -> Value { return a.number() * b.number(); }},
    {"/", 6, [](Operand a, Operand b) -> Value { return a.number() / divisor(b); }},
    {"%", 6, [](Operand a, Operand b) -> Value { return std::fmod(a.number(), divisor(b)); }},
};

// The cast matters because isalnum is undefined for negative characters. Digits count as name
// letters, which lets takeName() read a colour such as 3fa after its sign.
bool isNameLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

/// Evaluates as it parses. A branch that is not taken is read with `live` false: parsed, but never evaluated.
class Evaluator final {
public:
    Evaluator(std::string_view& text, const Scope& scope) : rest_(text), scope_(scope) {}

    /// Consumes an expression and its closing brace.
    Value braced() {
        Value value = conditional(true);
        expect("}");
        return value;
    }

private:
    // Both branches must be parsed to find where the expression ends, but at most one is live. The
    // last branch is itself a conditional, so a ? b : c ? d : e groups as a ? b : (c ? d : e).
    Value conditional(bool live) {
        Value condition = binary(1, live);
        if (!accept("?")) return condition;
        const bool holds = condition.isTrue();
        Value yes = conditional(live && holds);
        expect(":");
        Value no = conditional(live && !holds);
        return holds ? yes : no;
    }

    // Reads operators of at least the given precedence. The right side is read one level higher,
    // which groups equals from the left: 8 - 3 - 2 is 5 - 2, or 3. In 2 + 3 * 4 the right side
    // takes in the product first, giving 14.
    Value binary(int precedence, bool live) {
        Value left = unary(live);
        while (const Operator* next = acceptOperator(precedence)) {
            // Once the left side settles the result, the right side is read without being
            // evaluated, so a missing name there does no harm. Applying the operator to its
            // placeholder still gives the right answer.
            const bool isDecided = next->sign == "||" ? left.isTrue() : next->sign == "&&" && !left.isTrue();
            const Value right = binary(next->precedence + 1, live && !isDecided);
            if (live) left = next->apply(left, right);
        }
        return left;
    }

    Value unary(bool live) {
        if (accept("!")) return !unary(live).isTrue();
        if (accept("+")) return unary(live);
        if (!accept("-")) return primary(live);
        const Value operand = unary(live);
        // An operand that was not evaluated may be an empty Value, so it is not asked for a
        // number.
        return live ? -operand.number() : 0;
    }

    Value primary(bool live) {
        if (accept("(")) {
            Value value = conditional(live);
            expect(")");
            return value;
        }
        if (accept("'")) {
            // There are no escapes: the text runs to the next quote. Without one, the rest is
            // taken and expect() reports the missing quote.
            std::string text(take(rest_.find('\'')));
            expect("'");
            return text;
        }
        if (accept("#")) return fmt::format("#{}", takeName());
        // This test must come before named(), since takeName() would accept digits too.
        if (!rest_.empty() && (std::isdigit(static_cast<unsigned char>(rest_[0])) || rest_[0] == '.')) return number();
        return named(live);
    }

    Value number() {
        double value = 0;
        const auto [stop, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc{}) fail("a number");
        take(static_cast<size_t>(stop - rest_.data()));
        return value;
    }

    Value named(bool live) {
        const std::string_view name = takeName();
        if (name.empty()) fail("a value");
        if (accept("(")) {
            std::vector<Value> arguments;
            // At least one argument is read, so empty parentheses are a mistake.
            do {
                arguments.push_back(conditional(live));
            } while (accept(","));
            expect(")");
            return live ? callFunction(name, arguments) : Value();
        }
        // Reached after the syntax has been consumed: in a branch not taken, unknown names and
        // functions are no mistake.
        if (!live) return {};
        if (const Value* value = scope_.find(name)) return *value;
        throw BadExpression(fmt::format("nothing is named '{}' here", name));
    }

    const Operator* acceptOperator(int precedence) {
        skipSpace();
        for (const Operator& candidate : kOperators) {
            // An operator that binds too loosely is left unread for an outer binary() to take.
            // Signs that begin alike, such as "<" and "<=", share a precedence, so this test
            // cannot hide the longer one and let the shorter match.
            if (candidate.precedence >= precedence && accept(candidate.sign)) return &candidate;
        }
        return nullptr;
    }

    void skipSpace() {
        while (!rest_.empty() && std::isspace(static_cast<unsigned char>(rest_[0]))) rest_.remove_prefix(1);
    }

    bool accept(std::string_view sign) {
        skipSpace();
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(sign.size());
        return true;
    }

    void expect(std::string_view sign) {
        if (!accept(sign)) fail(fmt::format("'{}'", sign));
    }

    std::string_view take(size_t length) {
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view takeName() {
        size_t length = 0;
        while (length < rest_.size() && isNameLetter(rest_[length])) ++length;
        return take(length);
    }

    [[noreturn]] void fail(std::string_view wanted) const {
        throw BadExpression(fmt::format("expected {} before '{}'", wanted, rest_.substr(0, 20)));
    }

    std::string_view& rest_;
    const Scope& scope_;
};

} // namespace

Value interpolate(std::string_view text, const Scope& scope) {
    std::string result;
    bool isFirst = true;
    for (size_t brace = text.find('{'); brace != text.npos; brace = text.find('{')) {
        result += text.substr(0, brace);
        text.remove_prefix(brace + 1);
        Value value = Evaluator(text, scope).braced();
        // Returns the Value itself, not its text, if one expression fills the whole text. The view
        // shrinks as it is read, so in "{a}{b}" the second brace is also at 0 with nothing after
        // it; isFirst keeps that from returning b alone.
        if (std::exchange(isFirst, false) && brace == 0 && text.empty()) return value;
        result += value.text();
    }
    return std::move(result += text);
}

} // namespace vortland::bake
