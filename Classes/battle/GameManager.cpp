/*
 * Provides the one shared battle state and builds the store keys of the chosen save slot; until a
 * slot is chosen, the keys are empty.
 */
#include "Classes/battle/GameManager.h"

#include "engine/Engine.h"
#include "engine/core/Text.h"

namespace vortland {

GameManager* GameManager::getInstance() {
    return &singleton<GameManager>();
}

void GameManager::setInstance(int slot) {
    currentSlot = slot;
    slotKey = filledIn("Slot%d", slot);
    levelKey = slotKey + "_Level_%d";
    // The %d stays open for the level: slot 2 gives Slot2_Level_%d_star, from which
    // levelStarKeyOf(3) makes Slot2_Level_3_star.
    levelStarKey = slotKey + "_Level_%d_star";
    downCountKey = slotKey + "_DownCount";
    newDownKey = slotKey + "_NewDown";
    starKey = slotKey + "_Star";
    starLeftKey = slotKey + "_StarLeft";
    gemKey = slotKey + "_Gem";
    shopKey = slotKey + "_Shop_%d";
}

std::string GameManager::levelStarKeyOf(int level) const {
    return filledIn(levelStarKey.c_str(), level);
}

std::string GameManager::shopKeyOf(int item) const {
    return filledIn(shopKey.c_str(), item);
}

} // namespace vortland
