/*
 * Builds a tree of Property values from an XML property list. pugixml parses the text, then
 * `value` and `container` call each other down the nodes, copying names and text, so the result
 * outlives both the document and the XML. The first fault ends the reading and is passed up
 * unchanged. Lookups on the finished tree don't fail: they fall back to a missing value or to
 * zero.
 */
#include "engine/assets/PropertyList.h"

#include "engine/assets/Files.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <climits>

namespace vortland {

class PropertyReader final {
public:
    explicit PropertyReader(std::string_view xml) : xml_(xml) {}

    Result<Property> read() const {
        pugi::xml_document document;
        // The default options drop comments and blank text, so the nodes can be walked as plain
        // elements. Naming the encoding keeps offsets in step with the bytes of `xml_`.
        const auto parsed = document.load_buffer(xml_.data(), xml_.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!parsed) return faultAt(parsed.offset, parsed.description());
        const pugi::xml_node root = document.child("plist").first_child();
        if (!root) return Fault{"not a property list"};
        return value(root, 0);
    }

private:
    static constexpr int kDeepest = 32;

    Fault faultAt(std::ptrdiff_t offset, std::string_view reason) const {
        const auto before = xml_.substr(0, std::max<std::ptrdiff_t>(offset, 0));
        return {fmt::format("line {}: {}", std::ranges::count(before, '\n') + 1, reason)};
    }

    Result<Property> value(pugi::xml_node node, int depth) const {
        const std::string_view name = node.name();
        // The root has depth 0, so 33 levels pass. The limit bounds the recursion, which the input
        // would otherwise control.
        if (depth > kDeepest) return faultAt(node.offset_debug(), "nested too deeply");
        if (name == "array") return container(node, Property::Kind::array, depth);
        if (name == "dict") return container(node, Property::Kind::dictionary, depth);

        Property scalar;
        scalar.kind_ = Property::Kind::scalar;
        if (name == "true" || name == "false") {
            // Digits rather than words, so that `toInt` reads a boolean as 1 or 0.
            scalar.text_.assign(1, name == "true" ? '1' : '0');
        } else if (name == "string" || name == "integer" || name == "real") {
            scalar.text_ = node.child_value();
        } else {
            return faultAt(node.offset_debug(), "a value was expected");
        }
        return scalar;
    }

    // In a dictionary each round consumes two nodes, the key and then its value; a key at the very
    // end is a fault. Repeated keys are all kept, and `operator[]` finds the first.
    Result<Property> container(pugi::xml_node node, Property::Kind kind, int depth) const {
        Property result;
        result.kind_ = kind;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            const char* key = "";
            if (kind == Property::Kind::dictionary) {
                if (child.name() != std::string_view("key") || !child.next_sibling()) {
                    return faultAt(child.offset_debug(), "a key and its value were expected");
                }
                key = child.child_value();
                child = child.next_sibling();
            }
            Result<Property> item = value(child, depth + 1);
            if (!item) return item;
            item->key_ = key;
            result.items_.push_back(std::move(*item));
        }
        return result;
    }

    std::string_view xml_;
};

Result<Property> Property::parse(std::string_view xml) {
    return PropertyReader(xml).read();
}

Result<Property> Property::load(std::string_view fileName) {
    const Result<std::string> xml = files().read(fileName);
    if (!xml) return xml.fault();
    return parse(*xml);
}

int Property::toInt() const {
    // `strtol` stops at the limits of long, and the clamp narrows that to int: "99999999999" gives
    // 2147483647.
    return static_cast<int>(std::clamp<long>(std::strtol(text_.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

float Property::toFloat() const {
    return std::strtof(text_.c_str(), nullptr);
}

const Property& Property::operator[](std::string_view key) const {
    // One shared value that lives as long as the program, so a reference to it stays valid and
    // lookups can be chained through absent keys.
    static const Property missing;
    if (kind_ != Kind::dictionary) return missing;
    const auto found = std::ranges::find(items_, key, &Property::key_);
    return found == items_.end() ? missing : *found;
}

} // namespace vortland
