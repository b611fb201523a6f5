/*
 * Works out what a won level pays and books it in the store. saveVictory() keeps the best result
 * per level and adjusts the star totals by the gain alone.
 */
#include "Classes/battle/Reward.h"

#include "Classes/battle/GameManager.h"
#include "engine/store/Store.h"

namespace vortland {
namespace {

constexpr int kLivesForThreeStars = 18;
constexpr int kLivesForTwoStars = 11;
constexpr int kGemsPerStarAndLevel = 5;

int resultFor(int mode, int livesLeft) {
    if (mode > 0) return 3 + mode;
    if (livesLeft >= kLivesForThreeStars) return 3;
    return livesLeft >= kLivesForTwoStars ? 2 : 1;
}

void addTo(std::string_view key, int amount) {
    store().setInt(key, store().getInt(key) + amount);
}

} // namespace

Reward rewardFor(int level, int mode, int livesLeft) {
    const int result = resultFor(mode, livesLeft);
    // Levels count from 0: level 2 with 3 stars pays 3 * 3 * 5 = 45 gems.
    return {result, (level + 1) * result * kGemsPerStarAndLevel};
}

void saveVictory(int level, const Reward& reward) {
    const GameManager& game = *GameManager::getInstance();
    const std::string resultKey = game.levelStarKeyOf(level);
    const int best = store().getInt(resultKey);
    if (best == 0) store().setInt(game.newDownKey, level + 1);
    if (reward.result > best) {
        store().setInt(resultKey, reward.result);
        // Going from 1 to 3 stars adds 2, so replays cannot count the same stars twice.
        addTo(game.starKey, reward.result - best);
        addTo(game.starLeftKey, reward.result - best);
    }
    addTo(game.gemKey, reward.gems);
}

} // namespace vortland
