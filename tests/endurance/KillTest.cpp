/*
 * Kills a playing process around the time of a save, again and again, and checks that the store it
 * leaves is consistent. A forked child wins levels and buys dynamite without end, and a byte
 * through a pipe announces each save, which lets the parent aim its SIGKILL. The parent then opens
 * the same folder and works out from the level results what the totals of stars and gems must be.
 * A save cut in half would make the two disagree.
 */
#include "Classes/battle/LoadingScene.h"
#include "Classes/battle/Reward.h"
#include "Classes/ui/shop/ShopScene.h"
#include "engine/store/Store.h"
#include "tests/endurance/Setting.h"
#include "tests/support/Stage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

namespace vortland {
namespace {

constexpr int kBestResult = 5;
constexpr int kDynamite = 2;
constexpr int kDynamitePrice = 50;

int gemsFor(int level, int result) {
    return (level + 1) * result * 5;
}

/// Improves one level's result after another and spends the gems, sending a byte just before each frame that saves.
[[noreturn]] void playUntilKilled(const std::filesystem::path& folder, int toParent) {
    Stage stage({.dataFolder = folder});
    LoadingScene::loadSouce();
    GameManager& game = *GameManager::getInstance();
    game.setInstance(1);
    stage.show(Node::create());
    const auto warnParent = [toParent] {
        // Uses _exit because the child is a copy of the test process and must not run its exit
        // handlers or flush its buffered output a second time.
        if (write(toParent, "!", 1) != 1) _exit(1);
    };
    for (int turn = 0;; ++turn) {
        const int level = kLevelCount - 1 - turn % kLevelCount;
        // Builds on the stored result, so a child started on a used folder goes on where the
        // killed one stopped. Past the best result a turn only shops.
        const int result = store().getInt(game.levelStarKeyOf(level)) + 1;
        warnParent();
        if (result <= kBestResult) saveVictory(level, {result, gemsFor(level, result)});
        director().pushScene(ShopScene::createScene());
        stage.step();
        stage.tap(stage.spriteShowing("inaps_buyButton_0001.png"));
        warnParent();
        stage.tap(stage.spriteShowing("upgrades_buttons_0003.png"));
    }
}

void killAtARandomMoment(const std::filesystem::path& folder, std::mt19937& dice) {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const pid_t child = fork();
    if (child == 0) playUntilKilled(folder, ends[1]);
    // Without this the parent would hold the pipe open itself, and read() would block forever if
    // the child died early instead of reporting the end.
    close(ends[1]);

    // The time from one warning to the next is about that of a save, on a fast disk or a slow one.
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    Clock::duration gap{};
    char warning = 0;
    // Waits for 3 to 6 warnings. The first gap includes the child's start-up, and at least two
    // more replace it with a true distance between warnings.
    for (auto warnings = 3 + dice() % 4; warnings > 0 && read(ends[0], &warning, 1) == 1; --warnings) {
        gap = Clock::now() - std::exchange(last, Clock::now());
    }
    // Strikes 0 to 99 hundredths of a gap after the last warning: with a gap of 8 ms and a roll of
    // 25, after 2 ms. It spins because a sleep could wake too late.
    for (const auto moment = last + gap * (dice() % 100) / 100; Clock::now() < moment;) continue;
    kill(child, SIGKILL);
    int status = 0;
    // The child must be gone before the caller opens its folder. The status then proves that it
    // was the kill that ended it, not a crash or an exit of its own.
    waitpid(child, &status, 0);
    close(ends[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST(Kill, NeverLeavesHalfAVictoryOrHalfAPurchase) {
    constexpr int kKillsPerStore = 10;
    std::mt19937 dice(setting("VORTLAND_SEED", 1));
    std::optional<ScratchFolder> folder;
    for (int round = 0; round < setting("VORTLAND_KILLS", 6); ++round) {
        // Kills 0 to 9 share a folder, so later ones hit a store that has already survived some.
        if (round % kKillsPerStore == 0) folder.emplace();
        ASSERT_NO_FATAL_FAILURE(killAtARandomMoment(folder->path(), dice));

        // A damaged store would be logged, and so fail the test.
        const Stage stage({.dataFolder = folder->path()});
        GameManager& game = *GameManager::getInstance();
        game.setInstance(1);
        int stars = 0;
        int gems = 0;
        for (int level = 0; level < kLevelCount; ++level) {
            const int best = store().getInt(game.levelStarKeyOf(level));
            stars += best;
            // Each improvement paid separately: a best of 3 on level 0 has earned 5 + 10 + 15 = 30
            // gems.
            for (int result = 1; result <= best; ++result) gems += gemsFor(level, result);
        }
        const int bought = store().getInt(game.shopKeyOf(kDynamite));
        // The third warning comes only after the first purchase, so there is always one to find.
        // This keeps the sums below from agreeing merely because nothing was bought.
        EXPECT_GT(bought, 0);
        EXPECT_EQ(store().getInt(game.starKey), stars);
        EXPECT_EQ(store().getInt(game.starLeftKey), stars);
        EXPECT_EQ(store().getInt(game.gemKey) + bought * kDynamitePrice, gems);
    }
}

} // namespace
} // namespace vortland
