/*
 * Exercises the title screen: its start-up, the two sound switches, the slot panel with its cards,
 * and the way out by the back key. Actions are made by touch and then checked twice, on screen and
 * in the store. Values that the title reads at start are filled in before the launch. Where saving
 * itself is in question, a second stage opens the same data folder after the first is gone.
 */
#include "Classes/ui/title/Information.h"
#include "Classes/ui/title/WelcomeScene.h"
#include "tests/ui/MenuStage.h"

namespace vortland {
namespace {

constexpr std::string_view kTitleMusic = "savage_music_theme.wav";
constexpr std::string_view kDelete = "mainmenu_saveslot_delete_0001.png";

TEST(Title, FollowsTheLoadingPictureAndFitsAnyWindow) {
    MenuStage stage({.window = {2000, 1000}});
    stage.launch();
    EXPECT_EQ(stage.count("Default@2x2.png"), 1);
    // The loading picture is there straight after the launch; one frame later the title has
    // replaced it.
    stage.step();
    EXPECT_NE(stage.first<WelcomeScene>(), nullptr);
    // The screen keeps a height of 640 and takes its width from the window's shape: 2000 by 1000
    // is 2:1, hence 1280.
    EXPECT_EQ(screenSize(), (Size{1280, 640}));
    EXPECT_TRUE(stage.sounds().isPlayingMusic(kTitleMusic));
}

TEST(Title, SwitchesAreStoredAndOnlyTheMusicSwitchHoldsTheTrack) {
    MenuStage stage;
    stage.fill({{"backmusic", 0}});
    stage.launch();
    stage.step();
    EXPECT_FALSE(stage.sounds().isPlayingMusic(kTitleMusic));

    stage.tapOn("options_overlay_buttons_0002.png");
    // The effects are switched off after the music has come on, so the next check also proves that
    // this second switch leaves the track playing.
    stage.tapOn("options_overlay_buttons_0003.png");
    EXPECT_TRUE(stage.sounds().isPlayingMusic(kTitleMusic));
    EXPECT_EQ(store().getInt("backmusic"), 1);
    EXPECT_EQ(store().getInt("backeffect", 1), 0);
    EXPECT_EQ(stage.count("options_overlay_buttons_0004.png"), 1);

    stage.openSlotPanel();
    stage.tapOn("mainmenu_saveslot_0001.png");
    stage.settle();
    EXPECT_THAT(stage.sounds().started, testing::IsEmpty()) << "neither buttons nor doors may sound";
}

TEST(Title, ACardOpensItsOwnSlotWhereverTheFingerLifts) {
    MenuStage stage;
    stage.launch();
    stage.openSlotPanel();
    EXPECT_EQ(stage.count(kDelete), 0);
    // The finger goes down on the third card and lifts near the corner of the screen. The card
    // under the press decides, not the place of the release.
    stage.drag(Stage::centreOf(stage.pictures("mainmenu_saveslot_0001.png").at(2)), {10, 10});
    EXPECT_EQ(store().getInt("Slot3"), 0) << "the ad break comes first";
    stage.settle();
    EXPECT_NE(stage.first<GameView>(), nullptr);
    EXPECT_EQ(GameManager::getInstance()->currentSlot, 3);
    EXPECT_EQ(store().getInt("Slot3"), 1);
}

TEST(Title, DeletingAsksFirstAndClearsThatSlotAlone) {
    const std::vector<std::string> endings{"",         "_Level_12", "_Level_0_star", "_Level_12_star", "_DownCount",
                                           "_NewDown", "_StarLeft", "_Star",         "_Gem",           "_Shop_5"};
    MenuStage stage;
    // Different values for the two slots, 7 and 9, show at once which slot a deletion has touched.
    // The numbered endings include the last level, 12, and the last ware, 5, so a loop that stops
    // one short is noticed.
    for (const std::string& ending : endings) stage.fill({{"Slot1" + ending, 7}, {"Slot2" + ending, 9}});
    // This key carries no slot number, so deleting a slot must leave it as it is.
    stage.fill({{"upgrades_icon_0_0", 1}});
    stage.launch();
    stage.openSlotPanel();
    EXPECT_TRUE(stage.showsText("9/65"));

    const Sprite* card = stage.pictures("mainmenu_saveslot_0001.png").at(1);
    // Both slots are in use and each has a delete button, so index 1 belongs to slot 2.
    stage.tap(stage.pictures(kDelete).at(1));
    stage.tap(card);
    // Long enough for a card to open its slot, had the tap been accepted.
    stage.settle();
    ASSERT_TRUE(stage.showsText("DELETE SLOT?")) << "a card that is asking does not open";
    stage.tapOn("mainmenu_saveslot_confirmdelete_0002.png");
    // The second answer button keeps the slot and takes the question away again.
    EXPECT_TRUE(stage.showsText("SLOT 2"));
    EXPECT_EQ(store().getInt("Slot2_Gem"), 9);

    stage.tap(stage.pictures(kDelete).at(1));
    stage.tapOn("mainmenu_saveslot_confirmdelete_0001.png");
    EXPECT_FALSE(stage.showsText("SLOT 2"));
    EXPECT_EQ(stage.count(kDelete), 1);
    for (const std::string& ending : endings) {
        EXPECT_EQ(store().getInt("Slot1" + ending), 7) << ending;
        EXPECT_EQ(store().getInt("Slot2" + ending), 0) << ending;
    }
    EXPECT_EQ(store().getInt("upgrades_icon_0_0"), 1);
}

TEST(Title, BackClosesThePanelEvenMidSlideAndThenQuitsWithEverythingSaved) {
    const ScratchFolder data;
    {
        MenuStage stage({.dataFolder = data.path()});
        stage.launch();
        stage.advance(1.1);
        const Node* board = stage.spriteShowing("menu_startchain_0001.png");
        const Point hanging = board->position();
        // The same touch as in openSlotPanel(), without its wait afterwards, so that the back key
        // arrives while the panel is still moving.
        stage.tap(board->toWorld(board->size().at(0.5f, 0.3f)));
        stage.pressBack();
        stage.advance(1);
        EXPECT_TRUE(board->isShown());
        EXPECT_EQ(board->position(), hanging);
        // The cards have gone back below the lower edge; a panel that finished its slide upwards
        // would leave them in view.
        EXPECT_LT(Stage::centreOf(stage.spriteShowing("mainmenu_saveslot_0001.png")).y, -100);
        EXPECT_FALSE(director().isQuitting());

        // Turns the music off just before quitting, which gives the next launch a fresh value to
        // find.
        stage.tapOn("options_overlay_buttons_0001.png");
        stage.pressBack();
        EXPECT_TRUE(director().isQuitting());
    }
    // Not launched: building the stage on the folder is enough to read the store.
    const MenuStage again({.dataFolder = data.path()});
    EXPECT_EQ(store().getInt("backmusic", 1), 0);
}

TEST(Credits, LeadBackToTheTitle) {
    MenuStage stage;
    stage.launchToMap();
    // Puts the credits up directly instead of looking for a way to them through the menus.
    stage.show(Information::createScene());
    EXPECT_TRUE(stage.showsText("by Orvel "));
    stage.tapOn("credits_back_0001.png");
    EXPECT_NE(stage.first<WelcomeScene>(), nullptr);
}

} // namespace
} // namespace vortland
