/*
 * Plays one save slot by touch alone: a first battle, three repeats, one purchase and one upgrade.
 * A second stage then starts on the same data folder and checks what was kept. The inner block
 * destroys the first stage before the second is built, so the second launch has to work from what
 * the folder holds.
 */
#include "Classes/ui/comic/BeginAnimation.h"
#include "Classes/ui/upgrades/Icons.h"
#include "Classes/ui/worldmap/MapFlag.h"
#include "tests/support/RobotPlayer.h"
#include "tests/ui/MenuStage.h"

namespace vortland {
namespace {

void winTheFirstLevel(MenuStage& stage) {
    // Takes the first flag even when a second has appeared, so repeated calls replay the same
    // level.
    stage.tap(stage.first<MapFlag>());
    stage.tapOn("levelSelect_startMode_0001.png");
    stage.settle();
    ASSERT_NE(stage.first<BeginAnimation>(), nullptr);
    ASSERT_TRUE(RobotPlayer(stage).play());
    stage.advance(2);
    stage.tapOn("button_continue_0001.png");
    stage.settle();
    stage.advance(3);
}

TEST(Journey, FromTheFirstLaunchToTheNextEveningByTouchesAlone) {
    const ScratchFolder data;
    {
        MenuStage stage({.dataFolder = data.path()});
        stage.launchToMapButtons();
        // An ASSERT inside a helper leaves only that helper; this wrapper also ends the test.
        ASSERT_NO_FATAL_FAILURE(winTheFirstLevel(stage));
        EXPECT_EQ(stage.all<MapFlag>().size(), 2u);
        EXPECT_EQ(stage.count("mapFlag_star_0018.png"), 3);
        EXPECT_TRUE(stage.showsText("3/65") && stage.showsText("15"));

        // The cheapest ware takes the gems of four wins.
        for (int win = 2; win <= 4; ++win) ASSERT_NO_FATAL_FAILURE(winTheFirstLevel(stage));
        for (const char* picture :
             {"butShop_0001.png", "inaps_buyButton_0001.png", "upgrades_buttons_0003.png", "butUpgrades_0001.png",
              "upgrades_buyBut_0001.png", "upgrades_buttons_0003.png", "butEncyclopedia_0001.png",
              "encyclopedia_button_enemies_0001.png", "encyclopedia_creep_thumbs_0203.png"}) {
            stage.tapOn(picture);
        }
        EXPECT_TRUE(stage.showsText("Wolf"));
    }

    MenuStage stage({.dataFolder = data.path()});
    stage.launchToMapButtons();
    EXPECT_EQ(stage.all<MapFlag>().size(), 2u);
    // Four wins at 15 gems make 60, and the ware took 50. The stars stay at 3, since replays of a
    // level add none.
    EXPECT_TRUE(stage.showsText("3/65") && stage.showsText("10"));
    stage.tapOn("butShop_0001.png");
    EXPECT_EQ(stage.count("inaps_backPackIcons_0003.png"), 1);
    stage.pressBack();
    stage.tapOn("butUpgrades_0001.png");
    EXPECT_EQ(stage.first<Icons>()->getIconState(), Icons::IconsStatus::bought);
    // One of the three stars went into the upgrade.
    EXPECT_TRUE(stage.showsText("2"));
}

} // namespace
} // namespace vortland
