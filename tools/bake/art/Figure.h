#pragma once

#include "tools/bake/art/Clip.h"

namespace vortland::bake {

struct ArtFile;

/// One named picture: a figure's view at one moment.
struct Frame {
    std::string name;
    size_t view = 0;
    std::optional<Element> clip;
    double time = 0;
    int number = 0; ///< What expressions see as `frame`.
    Pose pose;
};

/// A `<figure>`, or a `<picture>`, which is a figure that is its own only view.
struct Figure {
    const ArtFile* file = nullptr;
    Element element;
    std::string sheet; ///< Empty if each frame is a file of its own.
    double density = 0;
    double width = 0, height = 0, originX = 0, originY = 0;
    double bleed = 0; ///< How far the drawing may reach beyond its box, on every side.
    std::vector<Element> views;
    std::vector<Element> extras; ///< Other children, which mean something to other exports, such as `<skeleton>`.
    std::vector<Frame> frames;
    std::vector<Track> ownTracks; ///< Those written in its clips, whose parts it must have.

    double widthWithBleed() const { return width + 2 * bleed; }
    double heightWithBleed() const { return height + 2 * bleed; }

    /// The index of the view that an element's `view` attribute names, or of the first.
    size_t viewFor(const Element& user) const;
};

Figure readFigure(const Element& element, const ArtFile& file, const Motions& motions);

} // namespace vortland::bake
