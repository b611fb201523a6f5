#pragma once

#include "tools/bake/art/Drawing.h"

namespace vortland::bake {

/// A figure's view, cut along its parts. Coordinates are the view's own, with y down.
struct Rig {
    struct Bone {
        std::string part;
        std::optional<size_t> parent;
        double pivotX = 0, pivotY = 0;
        bool hidden = false;
        int order = 0;
    };
    struct Piece {
        size_t bone = 0;
        int order = 0;
        std::string svg; ///< The whole view, with nothing showing but this piece.
    };

    /// The first is the part "all", and each stands after its parent.
    std::vector<Bone> bones;
    std::vector<Piece> pieces;
};

/// Cuts up what drawMarked() has drawn.
Rig cutIntoParts(const Drawing& marked, const Location& where);

} // namespace vortland::bake
