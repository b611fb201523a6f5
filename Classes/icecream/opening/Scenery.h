// The scenes before an order begins: the title card, the home screen, the story of the house, and the customers'
// request. This header has what the home screen and the story share.
#pragma once

#include "Classes/common/screens/StudioLayer.h"

namespace vortland {

/// Sets the lamps of the ice-cream house twinkling, and its sign rocking.
void enlivenHouse(StudioLayer& layout);

/// Shows a picture as if through moving water: a rippling copy takes its place.
void ripple(Sprite* picture, int waves, float amplitude);

/// Turns to one angle and then to the other, and rests; for ever.
Action swinging(float firstSeconds, float firstAngle, float secondSeconds, float secondAngle, float rest = 0);

} // namespace vortland
