/*
 * Checks what covers a running battle: the options, the defeat, the victory and the ad break. The
 * InBattle tests reach a battle with a single life by taps from the map, go on to tap pictures by
 * name and let time pass, and then look at the scene, the store and the sounds. A restart is
 * proved by what is gone as well as by what came: battle is held weakly and must be null
 * afterwards. The last test needs no battle and shows one victory screen after another.
 */
#include "Classes/battle/BaseMap.h"
#include "Classes/common/ads/AdLoadingLayerBase.h"
#include "Classes/ui/Navigation.h"
#include "Classes/ui/endscreens/Failure.h"
#include "Classes/ui/endscreens/Victory.h"
#include "tests/ui/MenuStage.h"

namespace vortland {
namespace {

constexpr std::string_view kRestart = "options_buttons_0003.png";
constexpr std::string_view kQuit = "options_buttons_0001.png";
constexpr std::string_view kOff = "options_optButtons_off.png";
constexpr std::string_view kBattleMusic = "savage_music_desert_battle.wav";
constexpr int kLastStandLives = 1;

/// The last stand of the second level, which one monster wins.
class InBattle : public testing::Test {
protected:
    void SetUp() override {
        // Result 3 on level 1 opens the harder modes, so that startBattle() can choose the third
        // one.
        stage.launchToMap({{"Slot1_DownCount", 1}, {"Slot1_NewDown", 1}, {"Slot1_Level_1_star", 3}});
        startBattle();
    }

    void startBattle() {
        stage.tapOn("mapFlag_0094.png");
        stage.tapOn("levelSelect_butModes_0003.png");
        stage.tapOn("levelSelect_startMode_0001.png");
        stage.settle();
        battle = stage.first<BaseMap>();
        ASSERT_NE(battle.get(), nullptr);
    }

    void openOptions() {
        stage.tapOn("hud_buttons_0001.png");
        stage.advance(0.3);
        ASSERT_TRUE(director().isPaused());
    }

    /// The defeat's board hangs in front of the parked options.
    const Node* button(std::string_view frame) const { return stage.pictures(frame).back(); }

    // Needs battle to point at the map that is to go. It is not set to the new one here, so a test
    // that restarts again must fetch it first, or the null check passes without proving anything.
    void expectRestarted() {
        stage.settle();
        EXPECT_EQ(battle.get(), nullptr) << "the old battle is gone";
        EXPECT_NE(stage.first<BaseMap>(), nullptr);
        EXPECT_EQ(GameManager::getInstance()->currentLevel, 1);
        EXPECT_EQ(GameManager::getInstance()->life, kLastStandLives);
        EXPECT_FALSE(director().isPaused());
    }

    void expectOnTheMap() {
        stage.settle();
        EXPECT_NE(stage.first<GameView>(), nullptr);
    }

    void leaveAndComeBack() {
        stage.goToBackground();
        stage.comeToForeground();
    }

    MenuStage stage;
    Weak<BaseMap> battle;
};

TEST_F(InBattle, EachSwitchOfTheOptionsKeepsToItsOwnSetting) {
    openOptions();
    // The off marks add up like this: this switch and the music's make 2; then music goes on and
    // effects go off, still 2; after the restart just the effects' stored 0 is left, so 1.
    stage.tapOn("options_optButtons_0005.png");
    stage.tapOn("options_optButtons_0001.png");
    EXPECT_EQ(stage.count(kOff), 2);
    EXPECT_FALSE(stage.sounds().isPlayingMusic(kBattleMusic));
    EXPECT_EQ(store().getInt("backmusic", 1), 0);
    EXPECT_EQ(store().getInt("backeffect", 1), 1);

    stage.tapOn("options_optButtons_0001.png");
    stage.tapOn("options_optButtons_0003.png");
    EXPECT_TRUE(stage.sounds().isPlayingMusic(kBattleMusic));
    EXPECT_EQ(store().getInt("backeffect", 1), 0);

    // The finger lifts at (5, 5) instead of on the button, and the restart must follow all the
    // same.
    stage.drag(Stage::centreOf(button(kRestart)), {5, 5});
    expectRestarted();
    EXPECT_EQ(stage.count(kOff), 1) << "only the stored switch starts off";
}

TEST_F(InBattle, ClosingTheOptionsGoesOnAndQuittingLeavesNoMapsPiledUp) {
    openOptions();
    stage.tapOn("options_close_0001.png");
    stage.advance(0.3);
    EXPECT_FALSE(director().isPaused());

    // Empty in the first round, so the check bites in the second: the map of round 0 must be gone
    // by then.
    Weak<GameView> earlierMap;
    for (int round = 0; round < 2; ++round) {
        if (round > 0) startBattle();
        openOptions();
        stage.tapOn(kQuit);
        expectOnTheMap();
        EXPECT_EQ(earlierMap.get(), nullptr);
        earlierMap = stage.first<GameView>();
    }
}

TEST_F(InBattle, ADefeatPausesUntilThePlayerChooses) {
    ASSERT_TRUE(stage.advanceUntil([] { return director().isPaused(); }, 200));
    EXPECT_TRUE(stage.showsText("DEFEAT!"));
    stage.tap(button(kRestart));
    expectRestarted();

    ASSERT_TRUE(stage.advanceUntil([] { return director().isPaused(); }, 200));
    stage.tap(button(kQuit));
    expectOnTheMap();
    EXPECT_EQ(store().getInt("Slot1_Level_1_star"), 3);
}

TEST_F(InBattle, AButtonHitWhileTheDefeatDropsDoesNotFreezeTheDoors) {
    // Waits for the board and not for the pause, so that the tap lands while the board is still on
    // its way.
    ASSERT_TRUE(stage.advanceUntil([this] { return stage.first<Failure>() != nullptr; }, 200));
    stage.advance(0.1);
    stage.tap(button(kQuit));
    expectOnTheMap();
}

TEST_F(InBattle, ComingBackShowsTheAdBreakAndResumesMusicThatIsSwitchedOn) {
    stage.goToBackground();
    EXPECT_FALSE(stage.sounds().isPlayingMusic(kBattleMusic));
    stage.comeToForeground();
    EXPECT_TRUE(stage.sounds().isPlayingMusic(kBattleMusic));
    EXPECT_TRUE(AdLoadingLayerBase::isShowing());

    stage.settle();
    openOptions();
    stage.tapOn("options_optButtons_0001.png");
    leaveAndComeBack();
    EXPECT_FALSE(stage.sounds().isPlayingMusic(kBattleMusic));
}

TEST_F(InBattle, ComingBackToAPauseTakesTheAdBreakAtOnceWhileTheBattleStandsStill) {
    openOptions();
    leaveAndComeBack();
    EXPECT_TRUE(AdLoadingLayerBase::isShowing());
    // Other tests allow 200 seconds for a defeat to come, so an untouched life shows that the
    // battle stood still while the ad break ran out.
    stage.advance(200);
    EXPECT_FALSE(AdLoadingLayerBase::isShowing());
    EXPECT_EQ(GameManager::getInstance()->life, kLastStandLives);

    stage.tapOn("options_close_0001.png");
    stage.advance(0.3);
    EXPECT_FALSE(director().isPaused());
    EXPECT_FALSE(AdLoadingLayerBase::isShowing());
}

TEST_F(InBattle, ComingBackNeverLeavesThePlayerStuck) {
    // Between the doors.
    openOptions();
    stage.tapOn(kRestart);
    stage.advance(0.5);
    leaveAndComeBack();
    expectRestarted();

    // Just before a defeat pauses the game under the ad break.
    ASSERT_TRUE(stage.advanceUntil([this] { return stage.first<Failure>() != nullptr; }, 200));
    leaveAndComeBack();
    stage.settle();
    stage.tap(button(kQuit));
    expectOnTheMap();

    // In an ad break that leads somewhere, and that the back key cannot leave.
    stage.tapOn("mapFlag_0094.png");
    stage.tapOn("levelSelect_startMode_0001.png");
    stage.advance(1);
    leaveAndComeBack();
    stage.pressBack();
    stage.settle();
    EXPECT_NE(stage.first<BaseMap>(), nullptr);
}

TEST_F(InBattle, ALevelThatCannotBePlayedLeadsToTheMap) {
    openOptions();
    stage.expectProblem("no level 13");
    goToBattle(13, 0);
    expectOnTheMap();
}

TEST_F(InBattle, TheVictoryTakesAnAdBreakOnlyWhileItsCounterIsEven) {
    for (const int counter : {1, 2}) {
        store().setInt("VictoryGameAdNum", counter);
        // The restart of the round before destroyed the old map, so expectRestarted() needs the
        // present one.
        battle = stage.first<BaseMap>();
        Victory* victory = director().scene()->add(Victory::createVictory(5, 50));
        victory->level = 1;
        victory->difficult = 2;
        stage.advance(2);
        stage.tapOn("button_restart_0001.png");
        EXPECT_EQ(AdLoadingLayerBase::isShowing(), counter == 2);
        expectRestarted();
    }
}

TEST(VictoryScreen, ShowsTheBadgeTheStarsAndEveryDigitOfTheGems) {
    struct Case {
        int result, gems, badge, stars;
        std::string_view digits;
    };
    // Results 1 and 3 share badge 2 and differ in their stars; the others have a badge of their
    // own and no stars. Gems below 10 get a leading zero, so 5 reads 05.
    const Case cases[] = {
        {0, 0, 1, 0, "00"}, {1, 5, 2, 1, "05"}, {3, 45, 2, 3, "45"}, {4, 100, 3, 0, "100"}, {5, 325, 4, 0, "325"}};
    MenuStage stage;
    stage.launchToMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        stage.show(Victory::createVictory(c.result, c.gems));
        stage.advance(3.1);
        EXPECT_EQ(stage.count(fmt::format("victoryBadges_000{}.png", c.badge)), 1);
        EXPECT_EQ(stage.count("victoryStars_star_0001.png"), c.stars);
        // The digits are found by value, not by place: 325 turns up as 2, 3, 5, and the map's
        // order by x makes it 3, 2, 5 again. Two digits at the same x would overwrite each other
        // and leave the text short.
        std::map<float, char> leftToRight;
        for (char digit = '0'; digit <= '9'; ++digit) {
            for (const Node* shown : stage.pictures(fmt::format("win_Gnome_Numbers_000{}.png", digit))) {
                leftToRight[shown->position().x] = digit;
            }
        }
        std::string digits;
        for (const auto& [x, digit] : leftToRight) digits += digit;
        EXPECT_EQ(digits, c.digits);
    }
}

} // namespace
} // namespace vortland
