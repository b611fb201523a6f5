#include "tools/bake/Kinds.h"

#include "tools/bake/data/Data.h"

namespace vortland::bake {

void planEverything(Bakery& bakery) {
    planFonts(bakery);
    planJson(bakery);
    planWaves(bakery);
}

} // namespace vortland::bake
