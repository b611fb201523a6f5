/*
 * Raises towers on a single site, puts monsters at chosen distances and checks prices, choice of
 * target, damage, side effects and what a sale leaves behind. Two tests run for each kind of
 * tower; the others play one scene or a table of cases. Damage is mostly read through wounds(),
 * which itself moves the clock until hit points change. As the site is used again and again, the
 * loops sell the tower and kill the monster before the next case.
 */
#include "Classes/defence/projectiles/Conjurings.h"
#include "Classes/defence/projectiles/Ordnance.h"
#include "Classes/defence/projectiles/Shots.h"
#include "Classes/defence/soldiers/Mecha.h"
#include "Classes/defence/soldiers/Soldiers.h"
#include "tests/support/Skirmish.h"

#include <gmock/gmock.h>

namespace vortland {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TowerTest : testing::Test, Skirmish {
    Point beside(float x, float y = 0) const { return site.position() + Point{x, y}; }

    /// What the monster loses at each of its next wounds.
    std::vector<float> wounds(const BaseMonster* monster, int count) {
        std::vector<float> lost;
        float hp = monster->getCurrHp();
        // Ends early when 10 pass without a change, so the list can be shorter than asked and a
        // comparison with the expected one also catches missing hits. Hits landing in the same
        // step are counted as one wound, and a heal would appear as a negative number.
        while (std::ssize(lost) < count && stage.advanceUntil([&] { return monster->getCurrHp() != hp; }, 10)) {
            lost.push_back(hp - monster->getCurrHp());
            hp = monster->getCurrHp();
        }
        return lost;
    }
};

struct EveryTower : TowerTest, testing::WithParamInterface<int> {
    const TowerType type = static_cast<TowerType>(GetParam());
};

TEST_P(EveryTower, IsBoughtKillsAndIsSoldByTouches) {
    // Both tables are indexed by the value of TowerType and must keep its order. kPaid is the
    // whole drop in the purse, earlier grades included. The refund is half of it except at indices
    // 7 to 9, where 420, 650 and 650 give back 160, 275 and 275.
    constexpr int kPaid[] = {70,  170, 320, 550, 550, 120, 270, 420, 650, 650,
                             100, 200, 300, 530, 530, 100, 260, 500, 730, 730};
    constexpr int kRefund[] = {35, 85,  160, 275, 275, 60, 135, 160, 275, 275,
                               50, 100, 150, 265, 265, 50, 130, 250, 365, 365};
    const BaseTower* tower = build(type);
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->getTowerType(), type);
    EXPECT_EQ(kPurse - game.gold, kPaid[type]);
    EXPECT_EQ(stage.all<BaseTower>().size(), 1u);

    const Wolf* wolf = stander<Wolf>(beside(0, -60));
    EXPECT_TRUE(stage.advanceUntil([&] { return wolf->getState() == stateDeath; }));

    const int gold = game.gold;
    ASSERT_TRUE(hands.sell(site));
    EXPECT_EQ(game.gold - gold, kRefund[type]);
    // Buying again shows that the sale has really freed the site.
    EXPECT_TRUE(build(kTowerArcher1));
}

TEST_P(EveryTower, CanBeSoldAtAnyMomentAndLeavesNothingBehind) {
    for (const double fightingTime : {0.0, 0.7, 1.3, 2.1, 2.9, 3.3, 7.2}) {
        Executioner* monster = stander<Executioner>(beside(0, -60));
        ASSERT_TRUE(build(type));
        stage.advance(fightingTime);
        ASSERT_TRUE(hands.sell(site));
        // Checked without a step in between: the sale itself must let go of the monster.
        EXPECT_FALSE(monster->getIsAttacking());
        // Gives shots still in the air time to end before the stage is searched for leftovers.
        stage.advance(6);
        EXPECT_THAT(stage.all<Bullet>(), IsEmpty());
        EXPECT_THAT(stage.all<BaseSoldier>(), IsEmpty());
        monster->death();
    }
}

INSTANTIATE_TEST_SUITE_P(Towers, EveryTower, testing::Range(0, static_cast<int>(kTowerKinds.size())));

TEST_F(TowerTest, AnUpgradeInMidShotOrMidFightLeavesNoMonsterStanding) {
    for (const TowerKind& grown : kTowerKinds) {
        // A first grade has nothing to grow from.
        if (gradeOf(grown.type) == Grade::first) continue;
        ASSERT_TRUE(build(previousOf(grown.type)));
        Executioner* monster = stander<Executioner>(beside(0, -60));
        // Waits for a shot in flight or a held monster, so that the upgrade falls in the middle of
        // the action. Whatever the old tower had begun must still end properly after the new one
        // has been sold.
        ASSERT_TRUE(stage.advanceUntil([&] { return stage.first<Bullet>() || monster->getIsAttacking(); }));
        ASSERT_TRUE(hands.buy(site, grown.type));
        stage.advance(4);
        ASSERT_TRUE(hands.sell(site));
        stage.advance(6);
        EXPECT_FALSE(monster->getIsAttacking() || stage.first<Bullet>()) << grown.type;
        monster->death();
    }
}

TEST_F(TowerTest, TheNearestMonsterInSightAndStrictlyInRangeIsPicked) {
    const Search search{site.position(), 160, isInSight};
    // Exactly at the range of 160, so not found. The tremor at 10 is well within it but does not
    // pass isInSight, and the search comes back empty.
    stander<Thug>(beside(160));
    stander<Tremor>(beside(10));
    EXPECT_EQ(findNearest(search).monster, nullptr);
    const Thug* first = stander<Thug>(beside(123.5f));
    // As far away as the first, only on the other side: on a tie the one added earlier stays
    // chosen. A quarter of a unit less is then enough to win.
    stander<Thug>(beside(-123.5f));
    EXPECT_EQ(findNearest(search).monster, first);
    const Thug* nearer = stander<Thug>(beside(123.25f));
    EXPECT_EQ(findNearest(search).monster, nearer);
    // With the last field set, the thug at 123.25 loses to the one at 123.5, although it is
    // nearer.
    EXPECT_EQ(findNearest({site.position(), 160, isInSight, true}).monster, first);
}

TEST_F(TowerTest, ShootersDealTheirDamageAndArmourNeverHeals) {
    const struct {
        TowerType type;
        std::vector<float> wounds;
    } cases[] = {{kTowerArcher1, {}},
                 {kTowerArcher3, {6, 6}},
                 {kTowerCrossbow, {14, 14, 100, 14}},
                 {kTowerArtillery2, {20, 20}},
                 {kTowerEarthquake, {60, 60, 100, 60}},
                 {kTowerMechs, {20, 20}},
                 {kTowerMage1, {15, 15}},
                 {kTowerNecromancer, {80, 80}}};
    for (const auto& [type, expected] : cases) {
        build(type);
        Munra* armoured = stander<Munra>(beside(100));
        EXPECT_EQ(wounds(armoured, std::max(1, static_cast<int>(expected.size()))), expected) << type;
        hands.sell(site);
        armoured->death();
        // Lets shots already fired finish before the next tower is built.
        stage.advance(2);
    }
}

TEST_F(TowerTest, OnlyMagicAndAxesHurtFlyers) {
    const std::pair<TowerType, bool> cases[] = {{kTowerArcher3, false},    {kTowerArtillery3, false},
                                                {kTowerEarthquake, false}, {kTowerTemplars, false},
                                                {kTowerMage1, true},       {kTowerTotem, true}};
    for (const auto& [type, hurts] : cases) {
        build(type);
        WingRider* flyer = stander<WingRider>(beside(0, -60));
        stage.advance(4);
        EXPECT_EQ(flyer->getCurrHp() < flyer->getMaxHp(), hurts) << type;
        hands.sell(site);
        flyer->death();
        stage.advance(2);
    }
}

TEST_F(TowerTest, AnArrowStrikesTheFirstWalkerInItsWayOrSticksInTheGround) {
    build(kTowerArcher1);
    stander<WaspQueen>(beside(100));
    // The flyer draws the archer's fire but cannot be hit. No arrow is up in the first 0.9, and
    // within the next 0.7 one is already stuck in the ground.
    EXPECT_FALSE(stage.advanceUntil([&] { return stage.first<Arrow>(); }, 0.9));
    EXPECT_TRUE(stage.advanceUntil([&] { return stage.spriteShowing("decal_arrow.png"); }, 0.7));
    // Added before the thug and therefore hit first, although the thug stands nearer. An arrow can
    // strike a tremor even though a tower would not pick it as a target.
    const Tremor* burrower = stander<Tremor>(beside(110));
    const Thug* behind = stander<Thug>(beside(105));
    EXPECT_THAT(wounds(burrower, 1), ElementsAre(8));
    EXPECT_EQ(behind->getCurrHp(), 35);
}

TEST_F(TowerTest, ABombSplashesAllOnTheGroundUpToItsRim) {
    build(kTowerArtillery1);
    const Gorilla* target = stander<Gorilla>(beside(100));
    // Exactly 50 from the target and still hit for 20, so the splash includes its rim, unlike the
    // strict range of a search. The gorilla at 50.5 is spared.
    const Gorilla* onTheRim = stander<Gorilla>(beside(150));
    const Gorilla* beyond = stander<Gorilla>(beside(100, 50.5f));
    wounds(target, 1);
    EXPECT_EQ(onTheRim->getCurrHp(), 2480);
    EXPECT_EQ(beyond->getCurrHp(), 2500);
    EXPECT_EQ(stage.sounds().count("Sound_Bomb1.wav"), 2);
}

TEST_F(TowerTest, TotemsSlowAndBurnButACrowdMakesTheTowerHesitate) {
    build(kTowerTotem);
    // Six monsters, from 190 down to 185 away, are enough to hold back the axes for at least 3.
    // They are killed before the second half, which needs a single target.
    for (int i = 0; i < 6; ++i) stander<Executioner>(beside(190 - static_cast<float>(i)));
    EXPECT_FALSE(stage.advanceUntil([&] { return stage.first<TotemAxe>(); }, 3));
    forEachMonster(isAnyMonster, std::mem_fn(&BaseMonster::death));

    const Executioner* monster = walker<Executioner>(beside(60));
    EXPECT_THAT(wounds(monster, 3), ElementsAre(24, 100, 24));
    EXPECT_EQ(monster->getRunSpeed(), 5);
}

TEST_F(TowerTest, AnIdleArchMageChargesThreeBoltsAndLaterSendsATwister) {
    build(kTowerArchMage);
    stage.advance(9);
    EXPECT_EQ(stage.all<ArchMageBolt>().size(), 3u);
    const Executioner* monster = stander<Executioner>(beside(100));
    // The first wound is so large because the bolts saved up while idle land in the same step;
    // afterwards single bolts take 80 each.
    EXPECT_THAT(wounds(monster, 4), ElementsAre(380, 80, 80, 10));

    // Goes through the game's own list, as the pointer kept here is const.
    game.monsters.front()->death();
    stage.advance(8);
    EXPECT_EQ(stage.first<Twister>(), nullptr);
    hands.sell(site);
    // The quiet spell has let the tower store bolts again, and the sale must take them away at
    // once.
    EXPECT_THAT(stage.all<ArchMageBolt>(), IsEmpty());
}

TEST_F(TowerTest, ANecromancersKillRisesAsASkeleton) {
    build(kTowerNecromancer);
    stander<Thug>(beside(150));
    ASSERT_TRUE(stage.advanceUntil([&] { return stage.first<Skeleton>(); }, 3));
    // The skeleton rises where the thug fell, here measured from the tower.
    EXPECT_EQ(stage.first<Skeleton>()->position(), (Point{150, 0}));
}

TEST_F(TowerTest, AnEarthquakeTowerDrillsWhatItCannotShakeAndErupts) {
    build(kTowerEarthquake);
    const Executioner* onTheRim = stander<Executioner>(beside(-220));
    EXPECT_THAT(wounds(onTheRim, 1), ElementsAre(100));
    // The monster at 220 is too far to set off a quake and is drilled for 100 instead. One at 200
    // sets it off, and the quake then reaches the first as well, for 60. So the range that
    // triggers it is shorter than the range that it hurts.
    const Executioner* near = walker<Executioner>(beside(-200));
    EXPECT_THAT(wounds(onTheRim, 1), ElementsAre(60));
    EXPECT_EQ(near->getRunSpeed(), 10);

    const Lava* lava = stage.first<Lava>();
    for (int eruption = 0; eruption < 2; ++eruption) {
        // Asking for an opacity above 200 makes sure that the lava has really come up, and the
        // second wait that it has gone again. Two rounds show that it erupts more than once.
        ASSERT_TRUE(stage.advanceUntil([&] { return lava->isVisible() && lava->opacity() > 200; }));
        ASSERT_TRUE(stage.advanceUntil([&] { return !lava->isVisible(); }));
    }
}

TEST_F(TowerTest, TheMechaWalksHoldsItsFireMeanwhileAndOilsACrowd) {
    build(kTowerMechs);
    EXPECT_TRUE(hands.rally(site, beside(100))) << "during the assembly";
    stage.advance(1);
    ASSERT_TRUE(hands.rally(site, beside(-150)));
    for (const float x : {-250.0f, -240.0f, -230.0f}) walker<Executioner>(beside(x));
    // The three monsters stand 80 to 100 beyond the rally point. Nothing may be fired while the
    // mecha is still on its way there.
    EXPECT_FALSE(stage.advanceUntil([&] { return stage.first<Bullet>(); }, 1.4));
    ASSERT_TRUE(stage.advanceUntil([&] { return stage.first<Shit>(); }, 2));
    EXPECT_EQ(stage.first<Mecha>()->position(), (Point{-150, 0}));
    EXPECT_EQ(game.monsters.back()->getRunSpeed(), 0);
    // A further 8 must not bring a second load of oil, so the sound has been played just once.
    stage.advance(8);
    EXPECT_EQ(stage.sounds().count("mecha_dropoil.wav"), 1);
}

TEST_F(TowerTest, AMissileSparesTheNearlyDeadAndFliesInAnyDirection) {
    build(kTowerMechs);
    WaspQueen* dying = stander<WaspQueen>(beside(0, 300));
    // Leaves the queen 20 hit points. She is half as far away as the Munra, yet the missile must
    // pass her over.
    strike(*dying, {300});
    const Munra* healthy = stander<Munra>(beside(-600));
    EXPECT_THAT(wounds(healthy, 1), ElementsAre(90));
    EXPECT_EQ(dying->getCurrHp(), 20);

    // Straight up and straight down have no difference in x, which would break a plain division of
    // y by x. Two equal points have no direction at all and give 0.
    EXPECT_FLOAT_EQ(rotationTowards({5, 5}, {5, 90}), -90);
    EXPECT_FLOAT_EQ(rotationTowards({5, 5}, {5, -90}), 90);
    EXPECT_EQ(rotationTowards({5, 5}, {5, 5}), 0);
}

} // namespace
} // namespace vortland
