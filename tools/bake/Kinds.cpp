#include "tools/bake/Kinds.h"

#include "tools/bake/art/Pictures.h"
#include "tools/bake/art/Roads.h"
#include "tools/bake/audio/Audio.h"
#include "tools/bake/data/Data.h"
#include "tools/bake/skeleton/Skeletons.h"

namespace vortland::bake {

void planEverything(Bakery& bakery) {
    planMusic(bakery);
    planSounds(bakery);
    planFonts(bakery);
    planJson(bakery);
    planWaves(bakery);

    // Jobs outlive the catalogue, so each takes what it needs from it.
    const Catalogue catalogue(bakery);
    planRoads(bakery, catalogue);
    planPictures(bakery, catalogue);
    planSkeletons(bakery, catalogue);
}

} // namespace vortland::bake
