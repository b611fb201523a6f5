#pragma once

#include "tools/bake/art/Curve.h"
#include "tools/bake/art/Value.h"
#include "tools/bake/core/Source.h"

#include <pugixml.hpp>

#include <functional>
#include <map>

namespace vortland::bake {

struct Document;

/// A node of an art file at the point where it is used, which gives its expressions their meaning.
/// Whatever is wrong with it is thrown as a Mistake at its own line.
struct Element {
    const Document* document = nullptr;
    pugi::xml_node node;
    Scope scope;
    std::shared_ptr<const Element> caller; ///< Inside a template, the `<place>` whose children fill the `<slot/>`.
    int depth = 0;                         ///< How many templates deep it lies.

    std::string_view tag() const { return node.name(); }
    bool is(std::string_view name) const { return tag() == name; }
    bool isText() const { return node.type() != pugi::node_element; }
    bool has(const char* attribute) const { return !node.attribute(attribute).empty(); }
    Location where() const;

    Value evaluate(std::string_view text) const;
    std::string expand(std::string_view text) const;

    /// An attribute, with its expressions evaluated. Without a fallback it is required.
    std::string text(const char* attribute) const;
    std::string text(const char* attribute, std::string_view fallback) const;
    double number(const char* attribute) const;
    double number(const char* attribute, double fallback) const;
    bool flag(const char* attribute, bool fallback = false) const;
    std::vector<double> numbers(const char* attribute, size_t count) const;
    std::vector<Point> points(const char* attribute) const;
    std::vector<Curve> curves(const char* attribute) const;

    [[nodiscard]] Element with(std::string name, Value value) const;
};

using Templates = std::map<std::string, Element, std::less<>>;

/// A parsed art file.
struct Document {
    explicit Document(const Source& file);
    Element root() const { return {this, xml.document_element()}; }

    const Source& source;
    pugi::xml_document xml;
    Templates templates;
};

using Visitor = std::function<void(const Element&)>;

/// Visits the children, elements and text alike, after applying `if`, `<let>`, `<repeat>` and `<slot>`.
void forEachChild(const Element& parent, const Visitor& visit);

/// The template that a `<place>` names, with its parameters bound: the place's own file is searched first.
Element instantiate(const Element& place, const Templates& included);

/// Whether an attribute of a `<place>` is one of its template's parameters.
bool isParameter(const Element& instance, const char* attribute);

/// Like forEachChild(), but also steps into each `<place>`. It is for lists of pictures, views and the like.
void forEachItem(const Element& parent, const Templates& included, const Visitor& visit);

/// One step of forEachItem(). Returns the scope of whatever follows the item.
Scope visitItem(Element item, const Templates& included, const Visitor& visit);

} // namespace vortland::bake
