/*
 * Turns two stored counts, the flags shown and the levels reached, into what the map draws.
 */
#include "Classes/ui/worldmap/MapProgress.h"

#include "Classes/battle/GameManager.h"
#include "engine/store/Store.h"

#include <algorithm>

namespace vortland {

MapProgress MapProgress::read() {
    const GameManager& slot = *GameManager::getInstance();
    const int shown = std::clamp(store().getInt(slot.downCountKey), 0, kLevelCount - 1);
    const int reached = std::clamp(store().getInt(slot.newDownKey), 0, kLevelCount);
    const bool hasReveal = reached > shown && reached < kLevelCount;
    // With shown 2 and reached 3, flag 2 is the newest and 3 the focus. Once 3 is stored as shown,
    // flag 3 stands and nothing is left to reveal.
    return {.newestFlag = hasReveal ? reached - 1 : shown, .focus = reached, .hasReveal = hasReveal};
}

} // namespace vortland
