#pragma once

namespace vortland {

struct Reward {
    int result; ///< 1 to 3 stars on mode 0, 4 on mode 1, 5 on mode 2.
    int gems;
};

Reward rewardFor(int level, int mode, int livesLeft);

/// Writes a victory into the chosen save slot. The gems are always paid; a result only replaces a worse one.
void saveVictory(int level, const Reward& reward);

} // namespace vortland
