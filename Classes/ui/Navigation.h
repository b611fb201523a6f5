// The game's screens: the battle's HUD and rings, and the menus from the title to the encyclopedia. This file has
// the ways through the doors from one scene to another; the map's own screens are simply pushed and popped.
#pragma once

#include <functional>

namespace vortland {

void goFromTitleToMap();
void goFromMapToTitle();
void goFromBattleToMap();
/// Goes to the world map instead when the level cannot be played.
void goToBattle(int level, int mode);

/// Shows the ad-loading overlay, and goes on when it is over. `next` may outlive the screen that asked for it.
void afterAdBreak(std::function<void()> next);

} // namespace vortland
