// What a layout file says, checked but not yet built. docs/layouts.md explains every key.
#pragma once

#include "engine/assets/Fonts.h"
#include "engine/layout/Track.h"

namespace vortland {

struct NodePlan {
    enum class Kind { plain, sprite, button, checkBox, text, panel, particles, layout };

    Kind kind = Kind::plain;
    /// The value of the key that gave the kind: a path, or a text's words.
    std::string source;
    /// The picture that a check box shows while it is checked.
    std::string mark;
    TextStyle textStyle;
    bool flipX = false;
    bool checked = false;
    bool blocks = false;

    std::string name;
    /// As fractions of the parent's size.
    Point from;
    Point at;
    std::optional<Size> size;
    bool fills = false;
    Point anchor;
    Point scale{1, 1};
    float rotation = 0;
    float opacity = 1;
    Colour colour;
    bool hidden = false;
    int z = 0;

    std::string sound;
    bool soundLoops = false;
    std::vector<Track> loop;
    float phase = 0;
    std::vector<NodePlan> children;
};

struct AnimationPlan {
    struct NamedTrack {
        std::string node;
        Track track;
    };

    std::string name;
    std::vector<NamedTrack> tracks;
};

struct LayoutFile {
    /// Safe on any bytes.
    static Result<LayoutFile> parse(std::string_view cbor);
    /// Reads a file of the package.
    static Result<LayoutFile> load(std::string_view path);

    NodePlan root;
    std::vector<AnimationPlan> animations;
};

} // namespace vortland
