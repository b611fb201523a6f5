/*
 * Splits a marked SVG into a tree of bones and the pieces drawn on them. Cutter walks the elements
 * in drawing order, adding a bone for each part and gathering neighbouring elements on one bone
 * into runs. cut() then prints the whole document once for each run with the other runs hidden, so
 * pieces and runs must keep the same indices.
 */
#include "tools/bake/skeleton/Rig.h"

#include <sstream>

namespace vortland::bake {
namespace {

// empty() tells whether the attribute is missing, so an element with part="" counts as a part too.
bool isPart(pugi::xml_node node) {
    return !node.attribute("part").empty();
}

/// Whether an element's contents would look or lie differently if they were drawn one by one, and moved.
bool bindsContents(pugi::xml_node node) {
    // The comparison is by text: a missing transform passes, but any other spelling that changes
    // nothing is refused.
    const std::string_view transform = node.attribute("transform").as_string("scale(1)");
    return transform != "scale(1)" || node.attribute("filter") || node.attribute("clip-path");
}

class Cutter final {
public:
    Cutter(const std::string& svg, const Location& where) : where_(where) {
        // The wrapping element gives the document a single root, from which the walk starts.
        document_.load_string(("<g>" + svg + "</g>").c_str());
        rig_.bones.push_back({.part = "all"});
    }

    // Moves the rig out, so it can run only once. All runs are hidden first, and each is hidden
    // again after printing.
    Rig cut() && {
        walk(document_.first_child(), 0);
        for (const Run& run : runs_) display(run, "none");
        for (size_t i = 0; i < runs_.size(); ++i) {
            display(runs_[i], "inline");
            std::ostringstream svg;
            document_.print(svg, "", pugi::format_raw);
            rig_.pieces[i].svg = svg.str();
            display(runs_[i], "none");
        }
        return std::move(rig_);
    }

private:
    /// Elements that are drawn one after another on the same bone.
    using Run = std::vector<pugi::xml_node>;

    void walk(pugi::xml_node node, size_t bone) {
        if (isPart(node)) bone = addBone(node, bone);
        // An element without parts inside stays whole, along with any transform or filter of its
        // own. Only one that has to be opened up goes through the check below.
        if (!node.find_node(isPart)) return addToRun(node, bone);
        if (bindsContents(node)) {
            throw Mistake(where_, "the part '{}' stands inside a transform, a filter or a clip path",
                          node.find_node(isPart).attribute("part").value());
        }
        for (const pugi::xml_node child : node.children()) {
            // What is in defs joins no run and is never hidden, so each piece keeps the
            // definitions it refers to.
            if (child.type() == pugi::node_element && std::string_view(child.name()) != "defs") walk(child, bone);
        }
    }

    size_t addBone(pugi::xml_node node, size_t parent) {
        rig_.bones.push_back({.part = node.attribute("part").value(),
                              .parent = parent,
                              .pivotX = node.attribute("pivotX").as_double(),
                              .pivotY = node.attribute("pivotY").as_double(),
                              .hidden = node.attribute("hidden").as_bool(),
                              .order = ++lastOrder_});
        return rig_.bones.size() - 1;
    }

    void addToRun(pugi::xml_node node, size_t bone) {
        // A bone gets a second piece if another bone is drawn in between. A body with a shape, an
        // arm and a shape gives pieces on body, arm and body, with orders 2, 4 and 5; the two
        // bones have 1 and 3.
        if (rig_.pieces.empty() || rig_.pieces.back().bone != bone) {
            rig_.pieces.push_back({.bone = bone, .order = ++lastOrder_});
            runs_.emplace_back();
        }
        runs_.back().push_back(node);
    }

    static void display(const Run& run, const char* value) {
        for (pugi::xml_node node : run) {
            // Removed first, since the runs are switched several times and an attribute may stand
            // only once.
            node.remove_attribute("display");
            node.append_attribute("display") = value;
        }
    }

    const Location& where_;
    pugi::xml_document document_;
    Rig rig_;
    std::vector<Run> runs_;
    int lastOrder_ = 0;
};

} // namespace

Rig cutIntoParts(const Drawing& marked, const Location& where) {
    return Cutter(marked.svg, where).cut();
}

} // namespace vortland::bake
