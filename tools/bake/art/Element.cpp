/*
 * Turns the nodes of an art file into the elements that a visitor gets to see, resolving
 * conditions, names, repeats, slots and templates on the way. forEachChild() hands each sibling to
 * step(); forEachItem() and visitItem() add enterPlace(), which calls instantiate() and walks the
 * template's children in turn. An Element is copied freely and carries its own scope, so names
 * bound on a copy stay out of the original. Elements point into their Document, so it must outlive
 * them and keep its address.
 */
#include "tools/bake/art/Element.h"

#include "tools/bake/art/Expression.h"

#include <cmath>

namespace vortland::bake {
namespace {

// A place at depth 63 still gets its instance, at depth 64; a place inside that one is refused.
// This ends a template that places itself.
constexpr int kDeepestTemplate = 64;

// Gives a BadExpression the element's location and quotes at most 90 characters of the text. Other
// exceptions pass through, so a Mistake keeps the location it already has.
template <typename Work>
auto locatingMistakes(const Element& element, std::string_view text, Work work) {
    try {
        return work();
    } catch (const BadExpression& bad) {
        throw Mistake(element.where(), "{}, in \"{:.90}\"", bad.what(), trimmed(text));
    }
}

// With one name and no semicolon, the list is split into single values. Otherwise semicolons part
// the rows, and with one name the whole trimmed row is its value, inner spaces included.
void repeatOverRows(const Element& repeat, const Visitor& visit) {
    const std::vector<std::string> names = split(repeat.text("var"));
    const std::string list = repeat.text("in");
    const bool isPlainList = names.size() == 1 && list.find(';') == list.npos;
    for (const std::string& row : isPlainList ? split(list) : split(list, ";")) {
        const std::vector<std::string> cells = names.size() == 1 ? std::vector{std::string(trimmed(row))} : split(row);
        // A blank row, such as one left by a closing semicolon, must go before its cells are
        // counted, or it would be reported as too short.
        if (trimmed(row).empty()) continue;
        if (cells.size() != names.size()) {
            throw Mistake(repeat.where(), "the row '{}' should have {} values", trimmed(row), names.size());
        }
        // Each row starts afresh from the repeat's own scope, so nothing bound in one row reaches
        // the next.
        Element body = repeat;
        for (size_t i = 0; i < names.size(); ++i) body.scope = body.scope.with(names[i], cells[i]);
        forEachChild(body, visit);
    }
}

void repeatOverNumbers(const Element& repeat, const Visitor& visit) {
    const std::string name = repeat.text("var", "i");
    const double from = repeat.number("from", 0);
    // The small addition keeps a computed count of 2.9999999 at 3 instead of 2. A count of zero or
    // less visits nothing.
    const double count = std::floor(repeat.number("count") + 1e-6);
    for (int i = 0; i < count; ++i) forEachChild(repeat.with(name, from + i), visit);
}

// Each value is evaluated in the scope built so far, so an attribute can use those to its left:
// a="{2}" b="{a + 1}" makes b 3. The condition is left out because step() has already tested it.
Scope bindAll(Element let) {
    for (const pugi::xml_attribute attribute : let.node.attributes()) {
        if (std::string_view(attribute.name()) == "if") continue;
        let.scope = let.scope.with(attribute.name(), let.evaluate(attribute.value()));
    }
    return let.scope;
}

// The children belong to the place, so they are visited as its own: with its document, its scope
// first, and its caller. A slot among them therefore refers to the template around the place, not
// to this one again.
void fillSlot(const Element& slot, const Visitor& visit) {
    if (!slot.caller) return;
    Element place = *slot.caller;
    place.scope = place.scope.orElse(slot.scope);
    forEachChild(place, visit);
}

/// Deals with one child. A `<let>` leaves its names in the child's scope, for the children after it.
void step(Element& child, const Visitor& visit) {
    // A template is a definition and shows up just where it is placed. Text nodes have no
    // attributes, so the fallback of true lets them through.
    if (child.is("template") || !child.flag("if", true)) return;
    if (child.is("let") && child.node.first_child()) {
        // A let with children binds its names for those children alone; the siblings after it do
        // not see them.
        Element body = child;
        body.scope = bindAll(child);
        forEachChild(body, visit);
    } else if (child.is("let")) {
        // This is the one branch that changes the child itself; forEachChild() and visitItem()
        // rely on it to pass the names on.
        child.scope = bindAll(child);
    } else if (child.is("repeat")) {
        (child.has("in") ? repeatOverRows : repeatOverNumbers)(child, visit);
    } else if (child.is("slot")) {
        fillSlot(child, visit);
    } else {
        visit(child);
    }
}

void enterPlace(const Element& item, const Templates& included, const Visitor& visit) {
    if (!item.is("place")) return visit(item);
    const Element instance = instantiate(item, included);
    // Checked against the instance, which has the template's attributes, so that a misspelt
    // parameter is reported instead of silently leaving the default in force.
    for (const pugi::xml_attribute attribute : item.node.attributes()) {
        const std::string_view name = attribute.name();
        if (name != "template" && name != "if" && !isParameter(instance, attribute.name())) {
            throw Mistake(item.where(), "the template '{}' has no parameter '{}'", item.text("template"), name);
        }
    }
    forEachItem(instance, included, visit);
}

} // namespace

// pugixml gives -1 when it has no offset for a node; that becomes the start of the file.
Location Element::where() const {
    return document->source.locate(static_cast<size_t>(std::max<ptrdiff_t>(0, node.offset_debug())));
}

Value Element::evaluate(std::string_view text) const {
    return locatingMistakes(*this, text, [&] { return interpolate(text, scope); });
}

std::string Element::expand(std::string_view text) const {
    if (text.find('{') == text.npos) return std::string(text);
    return locatingMistakes(*this, text, [&] { return interpolate(text, scope).text(); });
}

std::string Element::text(const char* attribute) const {
    if (!has(attribute)) throw Mistake(where(), "<{}> needs '{}'", tag(), attribute);
    return expand(node.attribute(attribute).value());
}

// The fallback is returned as it stands, without expanding expressions in it. An attribute that is
// present but empty does not use it.
std::string Element::text(const char* attribute, std::string_view fallback) const {
    return has(attribute) ? text(attribute) : std::string(fallback);
}

double Element::number(const char* attribute) const {
    return numbers(attribute, 1)[0];
}

double Element::number(const char* attribute, double fallback) const {
    return has(attribute) ? number(attribute) : fallback;
}

bool Element::flag(const char* attribute, bool fallback) const {
    return has(attribute) ? evaluate(node.attribute(attribute).value()).isTrue() : fallback;
}

std::vector<double> Element::numbers(const char* attribute, size_t count) const {
    const std::string list = text(attribute);
    const std::vector<std::string> words = split(list, " \t\r\n,");
    std::vector<double> result;
    for (const std::string& word : words) {
        if (const auto number = parseNumber(word)) result.push_back(*number);
    }
    // Words that are not numbers were dropped above, so both sizes are compared: "10 x" has two
    // words but one number, and fails where two are wanted.
    if (words.size() != count || result.size() != count) {
        throw Mistake(where(), "'{}' should be {} number{}, not '{}'", attribute, count, count == 1 ? "" : "s", list);
    }
    return result;
}

std::vector<Point> Element::points(const char* attribute) const {
    const std::string list = text(attribute);
    // The list is already expanded here, so a parsing mistake quotes the resulting text, while a
    // mistake in an expression quotes the attribute as written.
    return locatingMistakes(*this, list, [&] { return parsePoints(list); });
}

std::vector<Curve> Element::curves(const char* attribute) const {
    const std::string data = text(attribute);
    return locatingMistakes(*this, data, [&] { return parseCurves(data); });
}

Element Element::with(std::string name, Value value) const {
    Element inner = *this;
    inner.scope = scope.with(std::move(name), std::move(value));
    return inner;
}

Document::Document(const Source& file) : source(file) {
    const pugi::xml_parse_result result = xml.load_buffer(source.text.data(), source.text.size());
    if (!result) throw Mistake(source.locate(static_cast<size_t>(result.offset)), "{}", result.description());
    // Templates are found at any depth of the file. Their names are expanded in an empty scope, so
    // they cannot use names bound around them.
    for (const pugi::xpath_node& found : xml.select_nodes("//template")) {
        const Element element{this, found.node()};
        const std::string name = element.text("name");
        if (!templates.try_emplace(name, element).second) {
            throw Mistake(element.where(), "the template '{}' is defined twice", name);
        }
    }
}

void forEachChild(const Element& parent, const Visitor& visit) {
    // One Element serves all the siblings, so that the scope left by a let carries over to those
    // after it.
    Element child = parent;
    for (const pugi::xml_node node : parent.node.children()) {
        child.node = node;
        step(child, visit);
    }
}

Element instantiate(const Element& place, const Templates& included) {
    const std::string name = place.text("template");
    const Templates& templates = place.document->templates.contains(name) ? place.document->templates : included;
    const auto found = templates.find(name);
    if (found == templates.end()) throw Mistake(place.where(), "there is no template '{}' here", name);
    if (place.depth >= kDeepestTemplate) throw Mistake(place.where(), "the template '{}' places itself for ever", name);

    // The copy keeps the template's own document, so mistakes inside it are located in the file
    // that defines it, while its names start from the scope of the place.
    Element instance = found->second;
    instance.scope = place.scope;
    instance.caller = std::make_shared<const Element>(place);
    instance.depth = place.depth + 1;
    for (const pugi::xml_attribute parameter : instance.node.attributes()) {
        if (!isParameter(instance, parameter.name())) continue;
        const pugi::xml_attribute given = place.node.attribute(parameter.name());
        // A given value is evaluated where the place stands, a default inside the instance, where
        // the parameters before it are already bound. With w given as 3, a default h="{w + 1}"
        // becomes 4.
        Value value = given ? place.evaluate(given.value()) : instance.evaluate(parameter.value());
        instance.scope = instance.scope.with(parameter.name(), std::move(value));
    }
    return instance;
}

bool isParameter(const Element& instance, const char* attribute) {
    return std::string_view(attribute) != "name" && instance.has(attribute);
}

void forEachItem(const Element& parent, const Templates& included, const Visitor& visit) {
    forEachChild(parent, [&](const Element& child) { enterPlace(child, included, visit); });
}

Scope visitItem(Element item, const Templates& included, const Visitor& visit) {
    step(item, [&](const Element& child) { enterPlace(child, included, visit); });
    return item.scope;
}

} // namespace vortland::bake
