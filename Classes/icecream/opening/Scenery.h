// The scenes before an order begins: the title card, the home screen, the story of the house, and the customers'
// request. This header has what the home screen and the story share.
#pragma once

#include "Classes/common/screens/StudioLayer.h"
#include "Classes/icecream/Ripples.h"

namespace vortland {

/// Sets the lamps of the ice-cream house twinkling, and its sign rocking.
void enlivenHouse(StudioLayer& layout);
/// It falls into its place from above, and then casts its shadow.
void dropHouse(StudioLayer& layout, std::function<void()> landed);

/// Shows a picture as if through moving water: a rippling copy takes its place.
void addNodeAction(Sprite* picture, Ripples::Strength strength);

/// Turns to one angle and then to the other, and rests; for ever.
Action swinging(float firstSeconds, float firstAngle, float secondSeconds, float secondAngle, float rest = 0);

} // namespace vortland
