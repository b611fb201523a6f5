#pragma once

#include "tools/bake/art/Element.h"

namespace vortland::bake {

/// One place where a `<spots>`, `<along>` or `<strew>` stands its children.
struct Spot {
    Point point;
    Element element; ///< With `x`, `y`, `i` and `angle` in its scope.
};

/// Whether it is one of those three, or a `<scenery>`, which holds several of them.
bool isScenery(const Element& element);

/// Its spots, from the back of the picture to the front.
std::vector<Spot> layOut(const Element& element, const Templates& templates);

} // namespace vortland::bake
