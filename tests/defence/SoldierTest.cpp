/*
 * Plays out fights between soldiers and monsters in a simulated battle and checks who engages
 * whom, what each exchange costs, and how towers move, replace and promote their men. A lone
 * soldier comes from reinforcement() at kPost, while build() raises a tower that sends its own.
 * The stage's clock moves only when a test steps or advances it, so expected hit points follow
 * from the time advanced. Lone soldiers are compared with points on the map, soldiers of a tower
 * with points relative to that tower.
 */
#include "Classes/defence/soldiers/Soldiers.h"
#include "tests/support/Skirmish.h"

#include <gmock/gmock.h>

namespace vortland {
namespace {

using testing::ElementsAre;

struct SoldierTest : testing::Test, Skirmish {
    static constexpr Point kPost{500, 500};

    BaseSoldier* reinforcement() { return map.add(ReinforceSoldier2::createReinforceSoldier(kPost)); }
    /// Within the reach of a barracks' first soldier alone.
    Point byTheFirstSoldier() const { return site.position() + Point{80, -30}; }

    // Runs the stage until a soldier is fighting. The scan does not stop at a match, so when
    // several start in the same step the last in stage order is returned. If none fights within
    // the limit of 5, the expectation fails and the result is null.
    BaseSoldier* fighter() {
        BaseSoldier* found = nullptr;
        const auto isFighting = [&] {
            for (BaseSoldier* soldier : stage.all<BaseSoldier>()) {
                if (soldier->getState() == kSoldierAttack || soldier->getState() > kSoldierStand) found = soldier;
            }
            return found != nullptr;
        };
        EXPECT_TRUE(stage.advanceUntil(isFighting, 5));
        return found;
    }
};

TEST_F(SoldierTest, EngagesTheFirstFreeWalkerInReach) {
    // Reach is strict: 50 from the post is too far and 49.9 is near enough. The gorilla at 49.9 is
    // added before the one on the post itself, so order of arrival must win over distance.
    const Thug* onTheRim = stander<Thug>(kPost + Point{50, 0});
    const WaspHornet* flyer = stander<WaspHornet>(kPost);
    const Gorilla* first = stander<Gorilla>(kPost + Point{49.9f, 0});
    const Gorilla* nearest = stander<Gorilla>(kPost);
    reinforcement();
    stage.step();
    EXPECT_TRUE(first->getIsAttacking());
    EXPECT_FALSE(nearest->getIsAttacking());
    // Three soldiers now face two eligible walkers. The one left over would expose a rule that let
    // the rim or the flyer be taken.
    reinforcement();
    reinforcement();
    stage.step();
    EXPECT_TRUE(nearest->getIsAttacking());
    EXPECT_FALSE(onTheRim->getIsAttacking() || flyer->getIsAttacking());
}

TEST_F(SoldierTest, TradesBlowsWinsAndRunsHome) {
    const Thug* thug = walker<Thug>(kPost - Point{40, 0});
    const BaseSoldier* soldier = reinforcement();
    fighter();
    EXPECT_LT(soldier->position().x, thug->location().x) << "it runs round to the far side";
    EXPECT_EQ(thug->getState(), stateAttackLeft);
    // The thug has 35 hit points and loses 10 a blow, so three blows leave 5 and the fourth kills.
    // It strikes back with 8 each time, which takes the soldier from 80 to 48.
    stage.advance(3 + 1);
    EXPECT_EQ(thug->getState(), stateDeath);
    EXPECT_EQ(soldier->getCurrHp(), 80 - 4 * 8);
    EXPECT_EQ(soldier->position(), kPost);
}

TEST_F(SoldierTest, AFrozenMonsterDoesNotStrikeBackAndWalksOnOverTheSoldiersBody) {
    Gorilla* gorilla = walker<Gorilla>(kPost);
    gorilla->frozen();
    // Held weakly because the soldier dies and is removed during the test; the last checks then
    // see an empty reference, not a dangling pointer.
    const Weak<BaseSoldier> soldier = reinforcement();
    stage.advance(8);
    EXPECT_EQ(gorilla->getState(), stateFrozen);
    EXPECT_EQ(gorilla->getCurrHp(), 2500 - 8 * 10);
    EXPECT_EQ(soldier->getCurrHp(), 80);
    // By now the gorilla has thawed, killed the soldier and walked more than 30 past the post.
    stage.advance(5);
    EXPECT_FALSE(soldier);
    EXPECT_FALSE(gorilla->getIsAttacking());
    EXPECT_GT(gorilla->location().x, kPost.x + 30);
}

TEST_F(SoldierTest, BothMayDieOfTheSameExchange) {
    Gorilla* gorilla = walker<Gorilla>(kPost);
    // The soldier deals 10 and the gorilla 60. After one exchange they stand at 10 and 20, so the
    // second brings both down, and the soldier's blow must count although it dies too.
    gorilla->setCurrHp(20);
    const BaseSoldier* soldier = reinforcement();
    ASSERT_TRUE(stage.advanceUntil([&] { return gorilla->getState() == stateDeath; }));
    EXPECT_EQ(soldier->getState(), kSoldierDead);
}

TEST_F(SoldierTest, TheBarracksPromotesHealsAndReplaces) {
    build(kTowerBarracks3);
    Gorilla* gorilla = stander<Gorilla>(byTheFirstSoldier());
    const BaseSoldier* promoted = fighter();
    // fighter() returns with one exchange already made: 60 taken from the soldier's 120 and 12
    // from the gorilla.
    EXPECT_EQ(promoted->getCurrHp(), 120 - 60);
    EXPECT_EQ(gorilla->getCurrHp(), 2500 - 12);
    gorilla->death();
    ASSERT_TRUE(stage.advanceUntil([&] { return promoted->getCurrHp() == 120; }, 10));

    gorilla = stander<Gorilla>(byTheFirstSoldier());
    ASSERT_TRUE(stage.advanceUntil([&] { return promoted->getState() == kSoldierDead; }));
    gorilla->death();
    // The order is given while one soldier is dead, so the replacement too must go to the new
    // point. The men stand around it: from -100, 0 the first goes to -120, -20 and the last to
    // -80, -20.
    ASSERT_TRUE(hands.rally(site, site.position() + Point{-100, 0}));
    stage.advance(10);
    const std::vector<BaseSoldier*> soldiers = stage.all<BaseSoldier>();
    ASSERT_EQ(soldiers.size(), 3u);
    EXPECT_EQ(soldiers[0]->position(), (Point{-120, -20}));
    EXPECT_EQ(soldiers[2]->position(), (Point{-80, -20}));
    // The replacement comes last in stage order and starts as a recruit with 50 hit points and
    // force 9, without the 120 and the blows of 12 of the soldier it follows.
    EXPECT_EQ(soldiers[2]->getMaxHp(), 50);
    EXPECT_EQ(soldiers[2]->getForce(), 9);
}

TEST_F(SoldierTest, ARallyFreesTheMonsterForOthersAndForGood) {
    for (const TowerType type : {kTowerBarracks3, kTowerNecromancer}) {
        build(type);
        Executioner* monster = stander<Executioner>(site.position() + Point{20, -50});
        fighter();
        ASSERT_TRUE(hands.rally(site, site.position() + Point{0, 150}));
        EXPECT_FALSE(monster->getIsAttacking());

        // This soldier belongs to no tower, so it outlives the sale and keeps its hold on the
        // monster. Both are cleared away below, before the next tower type is tried.
        map.add(ReinforceSoldier1::createReinforceSoldier(monster->location()));
        stage.step();
        hands.sell(site);
        EXPECT_TRUE(monster->getIsAttacking()) << "the sale must not free what another soldier holds";
        monster->death();
        stage.first<ReinforceSoldier1>()->remove();
    }
}

TEST_F(SoldierTest, VeteransInheritTheFightAndStrikeInTheirCycles) {
    // The damage dealt in one cycle and the veteran's hit points after it. In the third templar
    // cycle nothing is dealt and the veteran rises from 180 to 200.
    struct Round {
        float dealt, ownHp;
    };
    const struct {
        TowerType type;
        double interval;
        std::vector<Round> rounds;
    } cases[] = {{kTowerAssassins, 1, {{14, 140}, {14, 140}, {44, 130}, {14, 120}}},
                 {kTowerTemplars, 1.5, {{50, 190}, {20, 180}, {0, 200}, {20, 190}, {50, 180}, {50, 170}}}};
    for (const auto& [type, interval, rounds] : cases) {
        BaseTower* tower = build(kTowerBarracks3);
        Munra* munra = stander<Munra>(byTheFirstSoldier());
        // Noted before the upgrade, since the veteran must carry on the fight from the very place
        // where the earlier soldier stood.
        const Point spot = fighter()->position();
        type == kTowerAssassins ? tower->update1() : tower->update2();
        const BaseSoldier* veteran = stage.first<Veteran>();
        double wait = 0.1;
        for (const auto [dealt, ownHp] : rounds) {
            const float hp = munra->getCurrHp();
            const int gold = game.gold;
            // The exchange yields 0.1 the first time and the interval afterwards, so assassins are
            // checked at 0.1, 1.1, 2.1 and 3.1 after the upgrade, just past each blow.
            stage.advance(std::exchange(wait, interval));
            EXPECT_EQ(hp - munra->getCurrHp(), dealt);
            EXPECT_EQ(veteran->getCurrHp(), ownHp);
            // Each round pays 5 gold, even the one that deals no damage.
            EXPECT_EQ(game.gold, gold + 5);
        }
        EXPECT_EQ(veteran->position(), spot);
        hands.sell(site);
        munra->death();
    }
}

TEST_F(SoldierTest, ADeadKnightIsRebornAtTheNewRallyPoint) {
    build(kTowerNecromancer);
    Gorilla* gorilla = stander<Gorilla>(site.position() + Point{0, -60});
    ASSERT_TRUE(stage.advanceUntil([&] { return stage.first<DeathKnight>()->getState() == kSoldierDead; }));
    // With its killer gone the reborn knight has nobody to fight, so it can be found standing
    // exactly on the rally point.
    gorilla->death();
    hands.rally(site, site.position() + Point{90, 0});
    stage.advance(6);
    EXPECT_THAT(stage.all<DeathKnight>(), ElementsAre(testing::Property(&DeathKnight::position, Point{90, 0})));
    EXPECT_EQ(stage.first<DeathKnight>()->getCurrHp(), 250);
}

} // namespace
} // namespace vortland
