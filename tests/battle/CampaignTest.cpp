// The evidence that the wave files are balanced.
#include "tests/support/RobotPlayer.h"

#include <gmock/gmock.h>

namespace vortland {
namespace {

// The same limit at which rewardFor() in mode 0 gives three stars.
constexpr int kLivesForThreeStars = 18;
constexpr int kFirstLevelThatNeedsMoreThanArchers = 3;

// The parameter is a pair of level and mode, and each pair gets a fresh stage.
struct EveryBattle : testing::TestWithParam<std::tuple<int, int>> {
    const int level = std::get<0>(GetParam());
    const int mode = std::get<1>(GetParam());
    Stage stage;
};

TEST_P(EveryBattle, IsWonBySensiblePlay) {
    ASSERT_TRUE(RobotPlayer(stage, level, mode).play());
    // Mode 0 must leave enough lives for three stars, while the other modes just have to be
    // survived.
    EXPECT_GE(GameManager::getInstance()->life, mode == 0 ? kLivesForThreeStars : 1);
}

// Guards the other side of the balance: a battle that is won by idling or by the weakest archers
// alone is too easy. Each call of loses() plays the whole battle again on the same stage with a
// new robot.
TEST_P(EveryBattle, IsLostByTooLittle) {
    const auto loses = [this](const Habits& habits) {
        RobotPlayer robot(stage, level, mode, habits);
        robot.play();
        return robot.hands().isLost();
    };
    EXPECT_TRUE(loses({.mostSites = 0, .usesPowers = false})) << "doing nothing";
    if (level < kFirstLevelThatNeedsMoreThanArchers) return;
    EXPECT_TRUE(loses({.goals = {kTowerArcher1}})) << "level-1 archers on every site";
}

INSTANTIATE_TEST_SUITE_P(Campaign, EveryBattle,
                         testing::Combine(testing::Range(0, kLevelCount), testing::Range(0, kModeCount)),
                         [](const auto& info) {
                             // Test names have to be unique and free of punctuation, so level and
                             // mode are spelled out, as in Level3Mode1.
                             return fmt::format("Level{}Mode{}", std::get<0>(info.param), std::get<1>(info.param));
                         });

// The robot is held to four sites with level-1 archers, uses no powers and calls no wave early,
// and must still win.
TEST(CampaignTest, TheFirstLevelForgivesABeginner) {
    Stage stage;
    EXPECT_TRUE(
        RobotPlayer(stage, 0, 0, {.goals = {kTowerArcher1}, .mostSites = 4, .usesPowers = false, .hurries = false})
            .play());
}

TEST(CampaignTest, TheMarchGrowsLongerAndEverySpawnTypeIsMet) {
    Stage stage;
    std::set<int> met;
    std::vector<std::size_t> lengths;
    for (int level = 0; level < kLevelCount; ++level) {
        // A copy, so it stays valid while the loop below opens further battles on the same stage.
        const LevelData march = BattleHands(stage, level, 0).map().levelData();
        const std::size_t metBefore = met.size();
        for (const Wave& wave : march.waves) {
            for (const Group& group : wave) {
                for (const GroupMonster& entry : group) met.insert(entry.type);
            }
        }
        // The set ignores types it already has, so it grows only if this level brings a type that
        // no earlier level had.
        EXPECT_GT(met.size(), metBefore) << "level " << level << " brings nothing new";
        EXPECT_EQ(march.startLife, 20);
        lengths.push_back(march.waves.size());
        for (const int mode : {1, 2})
            EXPECT_LT(BattleHands(stage, level, mode).map().levelData().waves.size(), lengths.back());
    }
    // Twenty-four is the number of spawn codes that make a monster in MonsterTest, and two more
    // codes occur in the files.
    EXPECT_EQ(met.size(), 24u + 2);
    // Neighbouring levels may be equally long, but none may be shorter than the one before.
    EXPECT_TRUE(std::ranges::is_sorted(lengths));
}

} // namespace
} // namespace vortland
