/*
 * Checks the world map against values placed in the store: flags, stars, road, dragging, and the
 * celebration of a new win. Two counters drive it. Slot1_DownCount holds the wins already shown
 * and Slot1_NewDown the wins achieved; when the second is ahead, the map reveals the difference
 * once and then brings the first level with it. The last level is the exception, as no flag
 * follows it.
 */
#include "Classes/ui/briefing/ChooseDifficulty.h"
#include "Classes/ui/title/WelcomeScene.h"
#include "Classes/ui/worldmap/MapFlag.h"
#include "Classes/ui/worldmap/Road.h"
#include "tests/ui/MenuStage.h"

#include <climits>

namespace vortland {
namespace {

constexpr std::string_view kFilledStar = "mapFlag_star_0018.png";
constexpr std::string_view kEmptyStar = "mapFlag_star_0001.png";

// Looks at each segment's own visible flag, so the count does not depend on what the screen is
// doing around the road.
int roadSegmentsShown(const Stage& stage) {
    return static_cast<int>(std::ranges::count_if(stage.first<Road>()->children(), &Node::isVisible));
}

TEST(WorldMap, ANewSlotHasOneFlagUnderTheBalloon) {
    MenuStage stage;
    stage.launchToMapButtons();
    EXPECT_EQ(stage.all<MapFlag>().size(), 1u);
    EXPECT_EQ(roadSegmentsShown(stage), 0);
    EXPECT_EQ(stage.count("mapBalloon_starthere.png"), 1);
    EXPECT_EQ(stage.count(kEmptyStar), 0);

    stage.tapOn("mapFlag_0022.png");
    EXPECT_NE(stage.first<ChooseDifficulty>(), nullptr);
    // The first back closes the difficulty choice, the second leaves the map for the title.
    stage.pressBack();
    stage.pressBack();
    stage.settle();
    EXPECT_NE(stage.first<WelcomeScene>(), nullptr);
}

TEST(WorldMap, FlagsShowTheirResults) {
    MenuStage stage;
    // Equal counters mean that nothing waits to be revealed, so the results can be checked without
    // letting time pass.
    stage.launchToMap({{"Slot1_DownCount", 3},
                       {"Slot1_NewDown", 3},
                       {"Slot1_Level_0_star", 2},
                       {"Slot1_Level_1_star", 4},
                       {"Slot1_Level_2_star", 5}});
    EXPECT_EQ(stage.count("mapFlag_0094.png"), 1);
    EXPECT_EQ(stage.count("mapFlag_0112.png"), 2);
    EXPECT_EQ(stage.count("mapFlag_wings_0015.png"), 1);
    EXPECT_EQ(stage.count("mapFlag_0022.png"), 1);
    // Stored results above 3 still draw three stars: 2 + 3 + 3 = 8. The one empty star belongs to
    // the first level, and the flag still to be won has none.
    EXPECT_EQ(stage.count(kFilledStar), 8);
    EXPECT_EQ(stage.count(kEmptyStar), 1);
    EXPECT_EQ(roadSegmentsShown(stage), 3);
    EXPECT_EQ(stage.count("mapBalloon_starthere.png"), 0);
}

TEST(WorldMap, EveryFirstWinIsRevealedOnce) {
    MenuStage stage;
    stage.launchToMap();
    for (int won = 0; won < kLevelCount - 1; ++won) {
        SCOPED_TRACE(won);
        // Only the count of wins is raised; the count of shown wins must have been moved on by the
        // reveal of the round before.
        stage.fill({{"Slot1_NewDown", won + 1}, {fmt::format("Slot1_Level_{}_star", won), 2}});
        stage.show(GameView::createScene());
        EXPECT_EQ(stage.count(kFilledStar), 2 * won) << "the new stars wait for the celebration";
        // For the first win this is one flag before the reveal and two after it, the new one being
        // the next level.
        EXPECT_EQ(stage.all<MapFlag>().size(), won + 1u);
        stage.advance(5);
        EXPECT_EQ(stage.count(kFilledStar), 2 * (won + 1));
        EXPECT_EQ(stage.all<MapFlag>().size(), won + 2u);
        EXPECT_EQ(roadSegmentsShown(stage), won + 1);
        EXPECT_EQ(stage.count("mapFlag_0022.png"), 1);

        // Coming back from the shop must not play the celebration again. Sounds add up over the
        // loop, so the total has to equal the number of wins so far.
        stage.tapOn("butShop_0001.png");
        stage.pressBack();
        stage.advance(5);
        EXPECT_EQ(stage.sounds().count("Sound_WinStars.wav"), won + 1);
    }
}

TEST(WorldMap, TheLastLevelShowsItsStarsWithoutAReveal) {
    MenuStage stage;
    // The counters differ by one as for a fresh win, but there is no fourteenth flag to bring in.
    // The stars appear all the same and the shown count stays at 12.
    stage.launchToMap({{"Slot1_DownCount", 12}, {"Slot1_NewDown", 13}, {"Slot1_Level_12_star", 3}});
    stage.advance(5);
    EXPECT_EQ(stage.count(kFilledStar), 3);
    EXPECT_EQ(stage.all<MapFlag>().size(), 13u);
    EXPECT_EQ(store().getInt("Slot1_DownCount"), 12);
}

TEST(WorldMap, OneFingerDragsItUpToItsEdgesAndTwoDoNot) {
    MenuStage stage;
    stage.launchToMapButtons();
    const Node* map = stage.first<GameView>();
    const Size land = stage.spriteShowing("MapBackground.png")->size();
    // The drag is longer than the map can move, so it stops where the land's far corner meets the
    // corner of the 1136 by 640 screen.
    stage.drag({1100, 500}, {0, 0});
    EXPECT_EQ(map->position(), (Point{1136 - land.width, 640 - land.height}));

    // While a second finger rests on the map, the first one's drag must not move it.
    stage.press({900, 300}, 1);
    stage.drag({600, 200}, {700, 300});
    stage.release({900, 300}, 1);
    EXPECT_EQ(map->position(), (Point{1136 - land.width, 640 - land.height}));

    stage.drag({500, 20}, {1100, 630});
    EXPECT_EQ(map->position(), Point{});
}

TEST(WorldMap, WildStoredValuesBreakNoScreenAndAreLeftAlone) {
    // Covers a value above every limit, a small negative one, and both ends of int, where careless
    // arithmetic would overflow.
    for (const int wild : {99, -5, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(wild);
        MenuStage::Stored stored;
        for (const char* key : {"DownCount", "NewDown", "Level_0_star", "Star", "StarLeft", "Gem", "Shop_2"}) {
            stored[std::string("Slot1_") + key] = wild;
        }
        MenuStage stage;
        stage.launchToMapButtons(stored);
        for (const char* way : {"butShop_0001.png", "butUpgrades_0001.png"}) {
            stage.tapOn(way);
            // Leaves by the back key, which buys nothing, so any change in the store would come
            // from the screens themselves.
            stage.pressBack();
        }
        stage.show(ChooseDifficulty::createSceneWithLevel(0));
        EXPECT_EQ(stage.count("levelSelect_badges_0001.png"), 0);
        // The screens may limit what they show but must not write the limited value back.
        for (const auto& [key, value] : stored) EXPECT_EQ(store().getInt(key), value) << key;
    }
}

} // namespace
} // namespace vortland
