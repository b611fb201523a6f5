/*
 * Turns JSON into a property list by walking it recursively: each value becomes one element under
 * its parent, and the finished tree is saved to a string.
 */
#include "tools/bake/core/PropertyList.h"

#include <pugixml.hpp>

#include <sstream>

namespace vortland::bake {
namespace {

// The node is a handle, so passing it by value still changes the document.
void append(pugi::xml_node parent, const Json& value) {
    if (value.is_object()) {
        pugi::xml_node dictionary = parent.append_child("dict");
        for (const auto& [key, member] : value.items()) {
            // A dictionary pairs by position, so the key has to come right before its value.
            dictionary.append_child("key").text() = key.c_str();
            append(dictionary, member);
        }
    } else if (value.is_array()) {
        pugi::xml_node array = parent.append_child("array");
        for (const Json& element : value) append(array, element);
    } else if (value.is_boolean()) {
        // The dump is `true` or `false`, which is the element's name.
        parent.append_child(value.dump().c_str());
    } else if (value.is_number()) {
        parent.append_child(value.is_number_float() ? "real" : "integer").text() = value.dump().c_str();
    } else {
        parent.append_child("string").text() = value.is_null() ? "" : value.get_ref<const std::string&>().c_str();
    }
}

} // namespace

std::string toPropertyList(const Json& root) {
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    append(list, root);
    std::ostringstream text;
    document.save(text, "");
    return text.str();
}

} // namespace vortland::bake
