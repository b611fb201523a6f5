/*
 * Tests the ring of icons around a building site: buying, upgrading, selling and setting a rally
 * point. An icon acts in two steps, a first tap that selects and previews and a second that
 * confirms, so many tests tap twice or stop halfway on purpose. The rest guard the moments when
 * several fingers, a sale or a second ring could make one choice count twice or act on a tower
 * that is gone. The last test covers which towers each early level allows.
 */
#include "Classes/defence/soldiers/BaseSoldier.h"
#include "Classes/ui/hud/Circle.h"
#include "Classes/ui/hud/InfoLayers.h"
#include "Classes/ui/rings/BuildIcons.h"
#include "Classes/ui/rings/TowerRings.h"
#include "engine/input/Input.h"
#include "tests/support/Skirmish.h"

#include <gmock/gmock.h>

namespace vortland {
namespace {

struct RingTest : testing::Test, Skirmish {
    // Needs an open ring: the first one found is dereferenced without a check.
    BaseBuildIcon* icon(TowerType type) const { return BattleHands::iconFor(*stage.first<Ring>(), type); }

    std::vector<float> rangesShown() const {
        std::vector<float> ranges;
        for (const Circle* circle : stage.all<Circle>()) {
            // Turns a circle's scale back into a range in map units; hidden circles are left out.
            if (circle->isShown()) ranges.push_back(circle->scaleX() * Circle::kUnscaledRange);
        }
        return ranges;
    }
};

TEST_F(RingTest, TheFirstTapPreviewsAndTheSecondBuysIfTheGoldIsThere) {
    // One gold short of the barracks' price of 100.
    game.gold = 99;
    hands.openRing(site);
    stage.tap(icon(kTowerArcher1));
    EXPECT_TRUE(stage.spriteShowing("tower_preview_archer.png") && stage.showsText("ARCHER TOWER"));
    // The first tap moves the selection from the archers to the barracks, the second tries to buy
    // and is refused.
    for (int taps = 0; taps < 2; ++taps) stage.tap(icon(kTowerBarracks1));
    EXPECT_TRUE(stage.showsText("MILITIA") && stage.spriteShowing("main_icons_disabled_0002.png"));
    EXPECT_FALSE(icon(kTowerArcher1)->getIsSelected() || stage.spriteShowing("tower_preview_archer.png") ||
                 site.tower());

    game.gold = 100;
    // The icon follows the purse frame by frame, so it needs one step to become enabled.
    stage.step();
    EXPECT_TRUE(stage.spriteShowing("main_icons_0002.png"));
    // A single tap is enough, as the barracks are still selected from the refused attempt.
    stage.tap(icon(kTowerBarracks1));
    EXPECT_EQ(game.gold, 0);
    EXPECT_FALSE(stage.first<Ring>() || stage.first<InfoLayer>());
    EXPECT_EQ(hands.openRing(site), nullptr) << "a tower under construction takes no taps";
}

TEST_F(RingTest, ATapElsewhereOrOnTheSameTowerClosesIt) {
    build(kTowerMage1);
    for (const Point closer : {site.position(), site.position() + Point{-150, 150}}) {
        ASSERT_TRUE(hands.openRing(site));
        hands.tapMap(closer);
        EXPECT_EQ(stage.first<Ring>(), nullptr);
        // A tap on the tower itself closes the ring but leaves the tower's panel; a tap elsewhere
        // closes both.
        EXPECT_EQ(stage.showsText("MAGE"), closer == site.position());
    }
    hands.openRing(*hands.site(13));
    hands.openRing(site);
    EXPECT_EQ(stage.all<Ring>().size(), 1u);
}

TEST_F(RingTest, ARingActsOnceHoweverManyFingersTouchIt) {
    for (const TowerType type : {kTowerArcher1, kTowerArcher2}) {
        game.gold = 1000;
        hands.openRing(site);
        const Point place = Stage::centreOf(icon(type));
        const BaseBuildIcon* sale = BattleHands::sellIconOf(*stage.first<Ring>());
        // Four presses on one icon would be enough to select and buy twice. The ring must act once
        // and ignore the rest.
        for (int finger = 0; finger < 4; ++finger) input().fingerDown(finger, place);
        // An empty site has no sale icon, so these two fingers join in only for the upgrade, where
        // they must not sell the new tower.
        for (int finger = 4; sale && finger < 6; ++finger) input().fingerDown(finger, Stage::centreOf(sale));
        // No finger is lifted, so the presses alone must have made the purchase.
        input().cancelTouches();
        stage.advance(1);
        EXPECT_EQ(game.gold, 1000 - priceOf(type));
        EXPECT_EQ(stage.all<BaseTower>().size(), 1u);
        EXPECT_EQ(stage.first<Ring>(), nullptr);
    }
}

TEST_F(RingTest, AnUpgradePreviewsTheNextTowerAndALargerRange) {
    build(kTowerArcher1);
    const Node* ring = hands.openRing(site);
    stage.tap(icon(kTowerArcher2));
    // The first circle is the present range, the second that of the upgrade. Selecting the sale
    // removes the second again.
    EXPECT_THAT(rangesShown(), testing::ElementsAre(160, 180));
    EXPECT_TRUE(stage.showsText("MARKSMEN") && stage.showsText("100"));
    stage.tap(BattleHands::sellIconOf(*ring));
    EXPECT_THAT(rangesShown(), testing::ElementsAre(160));
    EXPECT_EQ(stage.first<InfoLayer>(), nullptr);
}

TEST_F(RingTest, ARallyPointMustLieInTheBandAndAWrongOneMayBeTriedAgain) {
    build(kTowerBarracks1);
    // A rally point has to lie between 80 and 160 from the site: 79.9 is too near, 160.1 too far,
    // and 159 is accepted.
    EXPECT_FALSE(hands.rally(site, site.position() + Point{-79.9f, 0}));
    stage.tap(map.toWorld(site.position() + Point{-160.1f, 0}));
    EXPECT_TRUE(stage.spriteShowing("error_feedback_0001.png") && stage.first<RallyCircle>());
    EXPECT_EQ(stage.first<BaseSoldier>()->getLocation(), (Point{40, -30}));

    // Tapped without opening the ring again, because a refused point leaves the rally circle
    // waiting for another.
    stage.tap(map.toWorld(site.position() + Point{-159, 0}));
    // The first soldier stands 20 to the right of the chosen point: -159 + 20 = -139.
    EXPECT_NEAR(stage.first<BaseSoldier>()->getLocation().x, -139, 0.01);
    EXPECT_EQ(stage.first<RallyCircle>(), nullptr);
    EXPECT_TRUE(hands.openRing(site));
}

TEST_F(RingTest, AFingerOnTheRallyFlagOfATowerThatAnotherSellsArmsNothing) {
    build(kTowerBarracks1);
    const Node* ring = hands.openRing(site);
    const Point flag = Stage::centreOf(stage.spriteShowing("sub_icons_0001.png"));
    const Point sale = Stage::centreOf(BattleHands::sellIconOf(*ring));
    // Selects the sale, so that the next press on it confirms. By then finger 1 is already down on
    // the flag, and its release comes after the tower has gone.
    stage.tap(sale);
    stage.press(flag, 1);
    stage.press(sale);
    stage.release(flag, 1);
    stage.release(sale);
    EXPECT_EQ(stage.first<RallyCircle>(), nullptr);
    EXPECT_TRUE(build(kTowerMage1));
}

TEST(RingLockTest, EachOfTheFirstLevelsUnlocksOneMoreStep) {
    constexpr TowerType kLadders[][5] = {
        {kTowerMage1, kTowerMage2, kTowerMage3, kTowerNecromancer, kTowerArchMage},
        {kTowerBarracks1, kTowerBarracks2, kTowerBarracks3, kTowerAssassins, kTowerTemplars}};
    for (int level = 0; level < 4; ++level) {
        Skirmish fight(level);
        for (const auto& ladder : kLadders) {
            // Level 0 allows the first step of each ladder but not the second, and so on up to
            // level 3, which allows the fourth but not the fifth.
            EXPECT_TRUE(fight.build(ladder[level])) << level;
            fight.hands.sell(fight.site);
            EXPECT_FALSE(fight.build(ladder[level + 1])) << level;
            // The refused build still raised the steps below it, so a tower stands here and its
            // ring shows the lock on the next one.
            const Node* ring = fight.hands.openRing(fight.site);
            EXPECT_TRUE(fight.stage.spriteShowing("main_icons_0014.png"));
            // Selects and confirms the sale, leaving the site empty for the next ladder.
            for (int taps = 0; taps < 2; ++taps) fight.stage.tap(BattleHands::sellIconOf(*ring));
        }
    }
}

} // namespace
} // namespace vortland
