/*
 * Whole battles are played on a simulated stage, from the first flag to the saved result. Most
 * tests write their own wave file for level 2 into a scratch folder that is searched before the
 * real data, open the battle through BattleHands and then advance the clock. What they check is
 * the wave timing, the flags, victory and defeat, and the values left in the store. The later
 * tests use the real levels to check the comic, the moving scenery and the change from one battle
 * to the next.
 */
#include "Classes/battle/GameScene2.h"
#include "Classes/battle/Reward.h"
#include "Classes/battle/levels/Levels.h"
#include "Classes/ui/Navigation.h"
#include "Classes/ui/hud/TouchLayer.h"
#include "Classes/ui/worldmap/GameView.h"
#include "engine/assets/Files.h"
#include "engine/store/Store.h"
#include "tests/battle/LevelText.h"
#include "tests/support/Skirmish.h"

#include <gmock/gmock.h>

namespace vortland {
namespace {

using namespace leveltext;
using testing::FieldsAre;

constexpr int kLevel = 2;

struct BattleMapTest : testing::Test {
    // The scratch folder comes first in the search order, so a wave file written there hides the
    // real one of the same name, while the roads still come from the real data.
    BattleMapTest() { files().setSearchPaths({overrides.path().string() + "/", "layoutdata/", "td/"}); }

    // ASSERT_TRUE returns from the function it stands in and so needs one that returns void, which
    // open() does not.
    void writeWaves(const std::string& text) {
        ASSERT_TRUE(replaceFile(overrides.path() / "level2_0_monsters.plist", text));
    }

    // The file has to be written before BattleHands is made, because opening the battle reads it.
    BattleHands open(int waveCount, const std::string& waves, int life = 20) {
        writeWaves(monsterFile(waveCount, waves, life));
        return {stage, kLevel, 0};
    }

    /// Seconds until the condition holds.
    double timeUntil(const std::function<bool()>& condition) {
        // If the condition does not hold within 60 seconds the test fails here, and the time
        // returned then means nothing.
        const double start = director().now();
        EXPECT_TRUE(stage.advanceUntil(condition, 60));
        return director().now() - start;
    }

    ScratchFolder overrides;
    Stage stage{{.window = {960, 640}}};
    GameManager& game = *GameManager::getInstance();
    // One wave of one group with a single spawn of type 0, the thug.
    const std::string oneThug = array(array(spawn(0)));
};

TEST_F(BattleMapTest, WavesComeByThemselvesGroupByGroup) {
    // Code 99 makes no monster, so the middle group is a pause.
    const BattleHands hands =
        open(2, array(array(array(spawn(0), spawn(1)), array(spawn(99)), array(spawn(2))), oneThug));
    EXPECT_EQ(hands.map().position(), (Point{-120, -180}));
    stage.step();
    EXPECT_TRUE(stage.showsText("WAVE 0/2") && stage.showsText("300") && stage.showsText("20"));

    EXPECT_NEAR(timeUntil([&] { return stage.showsText("WAVE 1/2"); }), 20.5, 0.05);
    // The two spawns of the first group appear together, one second after the wave begins.
    EXPECT_NEAR(timeUntil([&] { return game.monsters.size() == 2; }), 1, 0.02);
    // Groups are a second apart and the middle one brings nobody, so the third monster takes two
    // seconds.
    EXPECT_NEAR(timeUntil([&] { return game.monsters.size() == 3; }), 2, 0.02);
    EXPECT_NEAR(timeUntil([&] { return stage.first<WaveFlag>()->isVisible(); }), 1 + 15, 0.02);
    EXPECT_NEAR(timeUntil([&] { return hands.map().waveIndex() == 1; }), 20.75, 0.3);
}

TEST_F(BattleMapTest, ASecondTapOnAFlagCallsTheWave) {
    BattleHands hands = open(2, array(oneThug, oneThug));
    const std::vector<WaveFlag*> flags = stage.all<WaveFlag>();
    hands.tapMap(flags[0]->position());
    stage.advance(1);
    // The tap was on the other flag, so the flags share one selection, and a second tap on either
    // of them calls the wave.
    EXPECT_TRUE(flags[1]->isSelected());
    EXPECT_EQ(hands.map().waveIndex(), -1);
    hands.tapMap(flags[1]->position());
    stage.advance(0.5);
    EXPECT_EQ(hands.map().waveIndex(), 0);

    // Two taps would call the next wave if the hidden flag still listened.
    for (int taps = 0; taps < 2; ++taps) hands.tapMap(flags[1]->position());
    stage.advance(1);
    EXPECT_EQ(hands.map().waveIndex(), 0) << "a hidden flag takes no taps";
}

TEST_F(BattleMapTest, AVictoryWaitsForTheLastMonsterAndIsSaved) {
    BattleHands hands = open(1, array(oneThug));
    hands.callWave();
    stage.advance(5);
    // A ring is left open on purpose, so that the check for an empty touch layer below shows that
    // the victory closes it.
    hands.openRing(*hands.site(1));
    EXPECT_FALSE(hands.isOver());
    game.monsters.front()->death();
    stage.advance(5);

    EXPECT_TRUE(hands.isWon());
    EXPECT_THAT(hands.map().touchLayer->children(), testing::IsEmpty());
    // The value 3 has two sources here: three stars for 20 lives in the first three keys, and
    // level 2 plus one in the last.
    for (const char* key : {"Slot1_Level_2_star", "Slot1_Star", "Slot1_StarLeft", "Slot1_NewDown"})
        EXPECT_EQ(store().getInt(key), 3) << key;
    // Level 2 with three stars pays 5 x (2 + 1) x 3 = 45.
    EXPECT_EQ(store().getInt("Slot1_Gem"), 45);
}

TEST_F(BattleMapTest, LosingTheLastLifeToTheLastMonsterIsADefeat) {
    // Two monsters of one kind start together on the same path with one life left. The first takes
    // that life and the second arrives when the battle is already lost, with no wave to follow.
    // That must neither count as a victory nor bring the life shown below zero.
    BattleHands hands = open(1, array(array(array(spawn(2), spawn(2)))), 1);
    hands.callWave();
    ASSERT_TRUE(stage.advanceUntil([&] { return hands.isOver(); }));
    stage.advance(1);
    EXPECT_TRUE(hands.isLost());
    EXPECT_FALSE(hands.isWon() || stage.showsText("-1"));
    EXPECT_EQ(store().getInt("Slot1_Gem"), 0);
}

TEST_F(BattleMapTest, OnlyABetterResultReplacesTheSavedOne) {
    // In mode 0, 18 lives or more earn three stars, 11 to 17 two, and 10 or fewer one. The gems
    // fit 5 x (level + 1) x stars, so level 12 with five stars gives 5 x 13 x 5 = 325.
    EXPECT_THAT(rewardFor(0, 0, 18), FieldsAre(3, 15));
    EXPECT_THAT(rewardFor(0, 0, 17), FieldsAre(2, 10));
    EXPECT_THAT(rewardFor(0, 0, 11), FieldsAre(2, 10));
    EXPECT_THAT(rewardFor(0, 0, 10), FieldsAre(1, 5));
    EXPECT_THAT(rewardFor(12, 2, 1), FieldsAre(5, 325));

    game.setInstance(2);
    saveVictory(4, rewardFor(4, 0, 12));
    saveVictory(5, rewardFor(5, 0, 1));
    // Emptying the unspent stars shows what the better result adds: 4 - 2 = 2, the difference and
    // not the whole four.
    store().setInt("Slot2_StarLeft", 0);
    saveVictory(4, rewardFor(4, 1, 1));
    saveVictory(4, rewardFor(4, 0, 20));
    // The last victory has three stars against the saved four, so the star counts stay as they
    // are, yet its 75 gems are still paid. Slot2_NewDown remains 6, from level 5, although level 4
    // was won again later. Slot 1 is untouched.
    const std::pair<const char*, int> saved[] = {
        {"Slot2_Level_4_star", 4},         {"Slot2_Star", 5}, {"Slot2_StarLeft", 2}, {"Slot2_NewDown", 6},
        {"Slot2_Gem", 50 + 30 + 100 + 75}, {"Slot1_Gem", 0}};
    for (const auto& [key, value] : saved) EXPECT_EQ(store().getInt(key), value) << key;
}

TEST_F(BattleMapTest, ALevelThatCannotBePlayedLeadsToTheWorldMap) {
    open(1, array(oneThug));
    writeWaves(monsterFile(1, array(array(array(spawn(0, 7))))));
    // The expected problem is registered before the step that raises it.
    stage.expectProblem("level2_0_monsters.plist: wave 0: group 0: spawn 0: there is no road 7");
    goToBattle(kLevel, 0);
    stage.advance(4);
    EXPECT_TRUE(stage.first<GameView>());

    stage.expectProblem("there is no level 13");
    EXPECT_EQ(GameScene2::playGame(13, 0), nullptr);
    stage.expectProblem("level13_paths.plist");
    EXPECT_EQ(Level13::createGame(0), nullptr);
    stage.expectProblem("level1_3_monsters.plist");
    EXPECT_EQ(GameScene2::playGame(1, 3), nullptr);
}

TEST(LevelTest, NoMonsterOfAnAbandonedBattleReachesTheNext) {
    Skirmish fight(5);
    const Roads& roads = fight.map.paths();
    const Weak<BaseMonster> boss = fight.enter(Boss_Efreeti::createMonster(roads[0][0], roads));
    // After 8 seconds the boss stands in its first call, whose minions are due within another
    // second. The 2 seconds in the new battle would bring them out if the old one were still
    // running.
    fight.stage.advance(8);
    fight.hands.tapMap({600, 500});
    goToBattle(5, 0);
    fight.stage.advance(2);
    EXPECT_THAT(fight.game.monsters, testing::IsEmpty());
    EXPECT_FALSE(boss->isOnStage());
}

TEST(LevelTest, TheComicHoldsTheFirstBattleBack) {
    Stage stage;
    BattleHands hands(stage, 0, 0);
    stage.tap(screenSize().at(0.75f, 0.13f));
    // While the comic is up, a building site opens no ring.
    EXPECT_EQ(hands.openRing(*hands.site(6)), nullptr);
    // Half a minute passes without a tap, so the comic waits for the player and no wave can start
    // behind it.
    stage.advance(30);
    EXPECT_TRUE(stage.spriteShowing("1_3.png"));
    EXPECT_EQ(stage.first<WaveFlag>(), nullptr);

    stage.tap(stage.spriteShowing("comicContinue.png"));
    EXPECT_TRUE(stage.spriteShowing("1_4.png") && !stage.spriteShowing("1_3.png"));
    stage.advance(1.6);
    stage.tap(stage.spriteShowing("comicContinue.png"));
    EXPECT_EQ(stage.first<ColourLayer>(), nullptr);
    EXPECT_EQ(stage.all<WaveFlag>().size(), 2u);
    EXPECT_EQ(GameManager::getInstance()->life, 20);
}

TEST(LevelTest, SceneryMovesWithItsWave) {
    const struct {
        int level, wave;
        const char *before, *after;
        // Seconds from the start of the wave to its first monster.
        double firstSpawn;
    } events[] = {{4, 0, "Stage4_ShipDoor_0001.png", "Stage4_ShipDoor_0009.png", 1},
                  {5, 1, "Stage5_door_0001.png", "Stage5_door_0036.png", 6},
                  {10, 0, "Stage10_Tower_0001.png", "Stage10_Tower_0031.png", 1}};
    for (const auto& event : events) {
        Stage stage;
        BattleHands hands(stage, event.level, 0);
        ASSERT_TRUE(stage.advanceUntil([&] { return hands.map().waveIndex() == event.wave; }, 120));
        EXPECT_TRUE(stage.spriteShowing(event.before));
        // Monsters of an earlier wave may still be about, so the test looks for growth and not for
        // a fixed number.
        const std::size_t earlier = stage.all<BaseMonster>().size();
        stage.advance(event.firstSpawn - 0.1);
        EXPECT_EQ(stage.all<BaseMonster>().size(), earlier);
        // This reaches 0.6 seconds past the first spawn, by which time the scenery must show its
        // later frame.
        stage.advance(0.7);
        EXPECT_GT(stage.all<BaseMonster>().size(), earlier);
        EXPECT_TRUE(stage.spriteShowing(event.after)) << event.after;
        // Level 5 is the one of the three whose map has also moved to another place.
        EXPECT_EQ(hands.map().position() == (Point{0, -360}), event.level == 5);
    }
}

} // namespace
} // namespace vortland
