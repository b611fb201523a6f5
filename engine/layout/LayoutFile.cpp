/*
 * Decodes CBOR into a tree of node plans and a list of animations, without making a node or
 * loading a picture. For each node the kind is read first, since the keys that follow and their
 * defaults depend on it. Complaints about one node gather in its Fields and are looked at before
 * its children are read. The first fault found in a node or an animation is passed up and ends the
 * whole parse.
 */
#include "engine/layout/LayoutFile.h"

#include "engine/assets/Files.h"
#include "engine/layout/Fields.h"

#include <fmt/core.h>

#include <array>

namespace vortland {
namespace {

using Kind = NodePlan::Kind;

constexpr std::array<std::pair<std::string_view, Kind>, 7> kKinds{{
    {"sprite", Kind::sprite},
    {"button", Kind::button},
    {"checkBox", Kind::checkBox},
    {"text", Kind::text},
    {"panel", Kind::panel},
    {"particles", Kind::particles},
    {"layout", Kind::layout},
}};
constexpr float kLargestFont = 400;

// A node with none of these keys stays plain. The key's value becomes the source whatever the
// kind.
void readKind(Fields& fields, NodePlan& plan) {
    for (const auto& [key, kind] : kKinds) {
        if (!fields.has(key)) continue;
        if (plan.kind != Kind::plain) fields.complain(key, "is a second kind for one node");
        plan.kind = kind;
        plan.source = fields.text(key);
    }
}

void readKeysOfKind(Fields& fields, NodePlan& plan) {
    // For a panel the key that gives the kind also holds the colour, so "panel" is read twice, as
    // source and as colour.
    plan.colour = fields.colour(plan.kind == Kind::panel ? "panel" : "colour");
    if (plan.kind == Kind::sprite) {
        plan.flipX = fields.flag("flipX");
    } else if (plan.kind == Kind::checkBox) {
        plan.mark = fields.text("mark");
        plan.checked = fields.flag("checked");
    } else if (plan.kind == Kind::panel) {
        plan.blocks = fields.flag("blocks");
    } else if (plan.kind == Kind::text) {
        TextStyle& style = plan.textStyle;
        style.size = fields.number("fontSize", 28);
        // The colour moves into the style and the node is left white, since addChild would
        // otherwise set the same colour on the node as well.
        style.colour = std::exchange(plan.colour, kWhite);
        style.alignment = Alignment::centre;
        // An outline colour without a width gets a width of 2.
        style.outline = fields.number("outlineWidth", fields.has("outline") ? 2 : 0);
        style.outlineColour = fields.colour("outline", kBlack);
        if (style.size < 1 || style.size > kLargestFont) fields.complain("fontSize", "is out of range");
        if (style.outline < 0 || style.outline > style.size) fields.complain("outlineWidth", "is out of range");
    }
}

// A side word sets one axis and the other stays at the middle: "top" gives {0.5, 1} and "bottom
// left" gives {0, 0}. Of two words for one axis the later wins.
Point readFrom(Fields& fields) {
    const std::string text = fields.text("from", "bottom left");
    Point from{0.5f, 0.5f};
    std::string_view rest = text;
    for (std::string_view word = takeWord(rest); !word.empty(); word = takeWord(rest)) {
        if (word == "left" || word == "right") {
            from.x = word == "left" ? 0 : 1;
        } else if (word == "bottom" || word == "top") {
            from.y = word == "bottom" ? 0 : 1;
        } else if (word != "centre") {
            fields.complain("from", "must be made of centre, top, bottom, left and right");
        }
    }
    return from;
}

void readPlacement(Fields& fields, NodePlan& plan) {
    plan.from = readFrom(fields);
    plan.at = fields.pair("at");
    // A node without a size fills its parent only if it includes a layout; others keep the size
    // they were made with.
    plan.fills = fields.has("size") ? fields.get("size").text() == "fill" : plan.kind == Kind::layout;
    if (fields.has("size") && !plan.fills) {
        const Point size = fields.pair("size");
        if (size.x < 0 || size.y < 0) fields.complain("size", "must not be negative");
        plan.size = {size.x, size.y};
    }
    // Plain nodes, panels and layouts are placed by their bottom left corner, the other kinds by
    // their middle.
    const bool byCorner = plan.kind == Kind::plain || plan.kind == Kind::panel || plan.kind == Kind::layout;
    plan.anchor = fields.pair("anchor", byCorner ? Point{} : Point{0.5f, 0.5f});
    plan.scale = fields.pair("scale", {1, 1});
    plan.rotation = fields.number("rotate");
    plan.opacity = fields.number("opacity", 1);
    plan.hidden = fields.flag("hidden");
    plan.z = static_cast<int>(fields.number("z"));
}

Result<NodePlan> readNode(Fields& fields) {
    NodePlan plan;
    plan.name = fields.text("name");
    readKind(fields, plan);
    readKeysOfKind(fields, plan);
    readPlacement(fields, plan);
    plan.sound = fields.text("sound");
    plan.soundLoops = fields.flag("soundLoops");
    plan.phase = fields.number("phase");
    for (const std::string& text : fields.texts("loop")) {
        Result<Track> track = Track::parse(text);
        track ? plan.loop.push_back(std::move(*track)) : fields.complain("loop", track.reason());
    }
    const Property& each = fields.get("each");
    const std::span<const Property> children = fields.list("children");
    // Children that inherit children would let a small file describe a huge tree.
    if (!each["children"].isMissing()) fields.complain("each", "must not hold children");
    if (const auto fault = fields.fault()) {
        // A nameless node is named by its source, so a sprite of "a.png" can still be found in the
        // file.
        return Fault{fmt::format("node \"{}\": {}", plan.name.empty() ? plan.source : plan.name, fault->reason)};
    }

    for (const Property& source : children) {
        Fields childFields(source, each);
        Result<NodePlan> child = readNode(childFields);
        if (!child) return child;
        plan.children.push_back(std::move(*child));
    }
    return plan;
}

Result<AnimationPlan> readAnimation(const Property& source) {
    Fields fields(source);
    AnimationPlan animation{fields.text("name")};
    // In "door x 0:0 1:20" the first word is the node and the rest goes to Track::parse.
    for (const std::string& line : fields.texts("tracks")) {
        std::string_view text = line;
        const std::string_view node = takeWord(text);
        Result<Track> track = Track::parse(text);
        if (!track) return track.fault();
        animation.tracks.push_back({std::string(node), std::move(*track)});
    }
    if (const auto fault = fields.fault()) return *fault;
    return animation;
}

} // namespace

Result<LayoutFile> LayoutFile::parse(std::string_view cbor) {
    const Result<Property> source = Property::parseCbor(cbor);
    if (!source) return source.fault();
    Fields fields(*source);
    LayoutFile file;
    for (const Property& item : fields.list("animations")) {
        Result<AnimationPlan> animation = readAnimation(item);
        if (!animation) return Fault{fmt::format("animation \"{}\": {}", item["name"].text(), animation.reason())};
        file.animations.push_back(std::move(*animation));
    }
    Result<NodePlan> root = readNode(fields);
    if (!root) return root.fault();
    // Layout::build makes the root's node itself and an include uses the including one, so a kind
    // given here could not be honoured.
    if (root->kind != Kind::plain) return Fault{"the root must be a plain node"};
    file.root = std::move(*root);
    return file;
}

Result<LayoutFile> LayoutFile::load(std::string_view path) {
    const Result<std::string> bytes = files().read(path);
    if (!bytes) return bytes.fault();
    return parse(*bytes);
}

} // namespace vortland
