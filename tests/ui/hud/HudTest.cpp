/*
 * Plays battles through the on-screen controls: powers, backpack items, the monster panel, map
 * dragging and the options. Most tests place monsters at measured distances, act through the
 * battle hands, let game time pass and then read hit points, states, gold or pictures. Powers and
 * grenades share a pattern of two steps, arming first and then a touch on the map that fires, and
 * much of the checking is about what cancels or replaces the armed one. The last tests make sure
 * that opening and closing the options never leaves the battle stuck.
 */
#include "Classes/defence/soldiers/Soldiers.h"
#include "Classes/defence/spells/Spells.h"
#include "Classes/ui/endscreens/GameOption.h"
#include "Classes/ui/hud/Backpack.h"
#include "Classes/ui/hud/InfoLayers.h"
#include "Classes/ui/hud/Portraits.h"
#include "Classes/ui/rings/Ring.h"
#include "engine/input/Input.h"
#include "engine/store/Store.h"
#include "tests/support/Skirmish.h"

#include <gmock/gmock.h>

namespace vortland {
namespace {

constexpr auto kFireballs = BattleHands::kFireballs;
constexpr auto kReinforcements = BattleHands::kReinforcements;
constexpr Point kAim{600, 500};

struct HudTest : testing::Test, Skirmish {
    // Puts one piece into the store first, because an item with none left does nothing.
    void use(int item) {
        store().setInt(game.shopKeyOf(item), 1);
        hands.useItem(item);
    }

    Node* pauseButton() {
        // Gives the button time to be in view before it is looked up; the result is null if it is
        // not shown.
        stage.advance(0.3);
        return stage.spriteShowing("hud_buttons_0001.png");
    }
};

TEST_F(HudTest, PowersChargeAndOnlyOneIsArmedAtATime) {
    // Reinforcements need 20 seconds and fireballs 50: the checks fall just before and at each
    // limit, at 19.9 and 20, then 49.5 and 50.
    stage.advance(19.9);
    hands.cast(kReinforcements, kAim);
    EXPECT_EQ(stage.first<BaseSoldier>(), nullptr);
    stage.advance(0.1);
    EXPECT_TRUE(hands.isReady(kReinforcements));
    stage.advance(29.5);
    EXPECT_FALSE(hands.isReady(kFireballs));
    stage.advance(0.5);

    // The second tap on the same portrait disarms it, so the map tap that follows fires nothing.
    for (const auto power : {kFireballs, kFireballs}) stage.tap(&hands.portrait(power));
    hands.tapMap(kAim);
    stage.tap(&hands.portrait(kFireballs));
    // Choosing the reinforcements while the fireballs are armed replaces them. The extra map tap
    // afterwards finds nothing armed, so there are two soldiers and no fireball, and the fireballs
    // keep their charge.
    hands.cast(kReinforcements, kAim);
    hands.tapMap(kAim);
    EXPECT_EQ(stage.first<FireBall>(), nullptr);
    EXPECT_EQ(stage.all<BaseSoldier>().size(), 2u);
    EXPECT_LT(distance(stage.first<ReinforceSoldier1>()->position(), kAim + Point{15, 20}), 0.01f);
    EXPECT_TRUE(hands.isReady(kFireballs) && !hands.isReady(kReinforcements));
    EXPECT_FALSE(hands.portrait(kFireballs).isActive() || hands.portrait(kReinforcements).isActive());
}

TEST_F(HudTest, AnArmedPowerFiresWhereADragEndsAndOpensNoRing) {
    stage.advance(50);
    hands.bringIntoView(site.position());
    const Executioner* underAllThree = stander<Executioner>(site.position() + Point{0, -10});
    const Tremor* burrower = stander<Tremor>(site.position());
    stage.tap(&hands.portrait(kFireballs));
    const Point start = map.toWorld(site.position());
    // Starts on the building site, where a plain tap would open a ring. An armed power has to take
    // the whole touch for itself.
    stage.drag(start, start + Point{0, 60}, 3);
    stage.advance(2);
    // Each of the three fireballs takes 480, leaving 2560 of 4000. The burrower next to it keeps
    // its hit points, as fireballs do not reach it.
    EXPECT_EQ(underAllThree->getCurrHp(), 4000 - 3 * 480);
    EXPECT_EQ(burrower->getCurrHp(), 35);
    EXPECT_EQ(stage.first<Ring>(), nullptr);
    EXPECT_EQ(stage.first<Bullet>(), nullptr);
}

TEST_F(HudTest, TheMapFollowsTheFingerToItsEdgesAndOnlyADragHidesItsEnd) {
    stage.drag({300, 200}, {1100, 600});
    EXPECT_EQ(map.position(), (Point{0, 0}));
    stage.drag({1100, 500}, {300, 130});
    // The map measures 1200 by 1000 and the screen 1136 by 640, so it can move by at most 64 to
    // the left and 360 down.
    EXPECT_EQ(map.position(), (Point{1136 - 1200, 640 - 1000}));

    // Two moves of 6 make a drag and swallow the tap; two of 5.9 still count as a tap and open the
    // ring. That case comes last, so its ring cannot be mistaken for one from the other.
    for (const float step : {6.0f, 5.9f}) {
        hands.bringIntoView(site.position());
        const Point start = map.toWorld(site.position());
        stage.drag(start, start + Point{0, 2 * step}, 2);
        EXPECT_EQ(stage.first<Ring>() != nullptr, step < 6);
    }
}

TEST_F(HudTest, AnItemIsSpentOnceAndAnEmptyPlaceDoesNothing) {
    for (const int item : {4, 5}) {
        use(item);
        // The single piece is gone by now, so a second use must change neither life nor gold.
        hands.useItem(item);
        EXPECT_EQ(store().getInt(game.shopKeyOf(item), -1), 0);
        EXPECT_FALSE(stage.first<Backpack>()->isOpen());
    }
    EXPECT_EQ(game.life, 25);
    EXPECT_EQ(game.gold, kPurse + 500);
    // The shown 100500 is the purse of 100000 with the 500 added.
    EXPECT_TRUE(stage.showsText("25") && stage.showsText("100500"));
}

TEST_F(HudTest, TheBomberKillsAllButWhatTheirDeathsLeave) {
    stander<Executioner>(kAim);
    // Stands in a far corner, to show that the strike covers the whole map.
    stander<WaspQueen>({50, 950});
    use(0);
    stage.advance(1.3);
    // Arrives after the bomber was called but before it strikes, and must die too: the victims are
    // those present at the strike, not at the call.
    stander<Immortal>(kAim);
    EXPECT_EQ(game.monsters.size(), 3u);
    stage.advance(0.3);
    EXPECT_THAT(game.monsters, testing::ElementsAre(stage.first<Fallen>()));
    // The three rewards, 950 together, are paid once each, and the Fallen left behind has paid
    // nothing yet.
    EXPECT_EQ(game.gold, kPurse + 800 + 50 + 100);
}

TEST_F(HudTest, TheBlizzardsFrostLastsFromItsLatestUse) {
    const Wolf* wolf = walker<Wolf>(kAim);
    // The second use comes after 5 seconds. At 7.8 seconds after it, 12.8 after the first, the
    // frost still holds; at 8.1 it is over. The second use therefore restarts the time and does
    // not add to it.
    for (const double wait : {5.0, 7.8}) {
        use(1);
        stage.advance(wait);
    }
    EXPECT_EQ(wolf->getState(), stateFrozen);
    EXPECT_TRUE(stage.spriteShowing("freeze_gfx_corner.png"));
    stage.advance(0.3);
    EXPECT_FALSE(stage.spriteShowing("freeze_gfx_corner.png"));
}

TEST_F(HudTest, GrenadesReachEveryKindWithinTheirRadius) {
    // The distances lie one unit to either side of the limits: 49 and 51 around the blast's radius
    // of 50, and 101 just beyond the frost's 100.
    const Executioner* armoured = stander<Executioner>(kAim + Point{49, 0});
    const Tremor* burrower = stander<Tremor>(kAim);
    const WaspQueen* outsideTheBlast = stander<WaspQueen>(kAim + Point{0, 51});
    const Thug* outsideTheFrost = stander<Thug>(kAim + Point{101, 0});
    for (const int item : {2, 3}) {
        use(item);
        hands.tapMap(kAim);
        // One piece means one throw. A second dynamite would take another 500 from the armoured
        // one, which must end at 3500.
        hands.tapMap(kAim);
        stage.advance(2);
    }
    EXPECT_EQ(armoured->getCurrHp(), 3500);
    EXPECT_EQ(burrower->getState(), stateDeath);
    EXPECT_EQ(outsideTheBlast->getState(), stateFrozen);
    EXPECT_NE(outsideTheFrost->getState(), stateFrozen);

    use(2);
    // Item 5 was not stocked here, so the call only opens the backpack and uses nothing up.
    hands.useItem(5);
    hands.tapMap(kAim);
    EXPECT_EQ(stage.first<Dynamite>(), nullptr) << "opening the backpack disarms it";
}

TEST_F(HudTest, TheMonsterPanelFollowsItsMonsterToTheEnd) {
    Scorpion* scorpion = stander<Scorpion>(kAim);
    stander<WaspQueen>(kAim + Point{200, 100});
    hands.tapMap(kAim + Point{200, 100});
    EXPECT_TRUE(stage.showsText("WaspQueen") && stage.spriteShowing("portraits_sc_0038.png"));
    hands.tapMap(kAim);
    // A hit of 0.4 leaves 399.6, which the panel shows as 399: it rounds down.
    strike(*scorpion, {0.4f});
    stage.advance(0.1);
    EXPECT_TRUE(stage.showsText("Scorpion") && stage.showsText("399/400") && !stage.showsText("WaspQueen"));
    scorpion->death();
    stage.advance(0.1);
    EXPECT_EQ(stage.first<InfoLayer>(), nullptr);
}

TEST_F(HudTest, TwoFingersOnThePauseButtonOpenTheOptionsOnce) {
    const Point button = Stage::centreOf(pauseButton());
    for (const int finger : {0, 1}) stage.press(button, finger);
    for (const int finger : {0, 1}) stage.release(button, finger);
    // Three times what the reinforcements need, so their not being ready proves that the battle
    // stands still.
    stage.advance(60);
    EXPECT_EQ(stage.first<GameOption>()->position(), Point{});
    EXPECT_FALSE(hands.isReady(kReinforcements));
    stage.tap(stage.spriteShowing("options_close_0001.png"));
    // A tower can be built again, so closing the options has given time and touches back to the
    // battle.
    EXPECT_TRUE(build(kTowerArcher1));
}

TEST_F(HudTest, NothingThatHappensWhileTheOptionsSlideLeavesTheGamePaused) {
    for (const char* button : {"options_close_0001.png", "options_buttons_0003.png"}) {
        stage.tap(pauseButton());
        // A few frames only, so the button is pressed while the options are still sliding in.
        stage.step(8);
        const Point place = Stage::centreOf(stage.spriteShowing(button));
        input().fingerDown(0, place);
        stage.release(place);
        stage.advance(3);
        EXPECT_FALSE(director().isPaused() || director().isChangingScene()) << button;
    }

    BattleHands again(stage);
    again.callWave();
    stage.advance(1);
    stage.tap(pauseButton());
    // The battle is lost at the moment the options begin to open. The defeat screen must still
    // arrive, with the options sent back above the upper edge.
    game.life = 0;
    stage.advance(1);
    // The last sprite in drawing order, which is the one on top.
    const Node* quit = stage.all<Sprite>().back();
    EXPECT_TRUE(again.isLost());
    EXPECT_TRUE((Rect{{}, screenSize()}.contains(Stage::centreOf(quit)))) << "the defeat has slid into view";
    EXPECT_EQ(stage.first<GameOption>()->position().y, screenSize().height);
}

} // namespace
} // namespace vortland
