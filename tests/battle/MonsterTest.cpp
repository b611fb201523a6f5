/*
 * Single monsters walk straight, made-up paths while the tests freeze, slow, hold or kill them.
 * Skirmish supplies the stage, the battle and helpers that put a monster on the map, and stride()
 * and plays() tell how far it got and what it shows. Most checks rest on exact times, so the order
 * and length of the advances matter. BossTest adds the bosses' sheets and animation sets, and
 * longer roads with several lanes.
 */
#include "Classes/battle/HpBar.h"
#include "Classes/battle/MyAnimation.h"
#include "Classes/battle/monsters/Spawning.h"
#include "engine/assets/Assets.h"
#include "tests/support/Skirmish.h"

#include <gmock/gmock.h>

namespace vortland {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct MonsterTest : testing::Test, Skirmish {
    /// How far it gets in that time.
    float stride(const BaseMonster* monster, double seconds) {
        // Measures the straight line between two places, which equals the way walked because the
        // paths here do not bend.
        const Point before = monster->location();
        stage.advance(seconds);
        return distance(before, monster->location());
    }

    // Looks for the very frame object now shown among those of the animation, so it does not
    // matter how far the animation has run.
    static bool plays(const BaseMonster* monster, std::string_view animation) {
        const Animation::Frames& frames = assets().animation(animation)->frames();
        return std::ranges::find(frames, monster->monsterBody->frame(), &Ref<SpriteFrame>::get) != frames.end();
    }
};

// Not the start of every path, but the common one for tests in which the place is of no interest.
constexpr Point kStart{100, 500};
// Seconds after which a single freeze is surely over. The test of repeated freezing shows the ice
// still there at 7.9.
constexpr double kUntilThawed = 8.9;

TEST_F(MonsterTest, EverySpawnCodeMakesItsKindWhichWalksAtItsSpeed) {
    // The position in this table is the spawn code, so the order must not change.
    constexpr MonsterName kByCode[] = {kThug,      kRaider,     kWolf,   kImmortal, kFallen,      kWasp,
                                       kWaspQueen, kScorpion,   kTremor, kMunra,    kExecutioner, kCanibal,
                                       kGorilla,   kHunter,     kPriest, kShaman,   kShield,      kWingRider,
                                       kBlazefang, kBroodguard, kElite,  kMyrmidon, kNightscale,  kQuetzal};
    prepareSaurians({{{{.type = 18}}}});
    // The path is 199 steps of 7 long, enough that no monster reaches its end within the two
    // seconds measured.
    const Roads paths{{line(kStart, {7, 0}, 200)}};
    for (int code = 0; code < std::ssize(kByCode); ++code) {
        BaseMonster* monster = enter(createSpawn({.type = code}, paths));
        EXPECT_EQ(monster->getMonsterType(), kByCode[code]);
        EXPECT_NEAR(stride(monster, 2), 2 * monsterKind(kByCode[code]).speed, 0.1) << monster->name();
        EXPECT_TRUE(plays(monster, monster->name() + "runright")) << monster->name();
        monster->death();
    }
    // Codes outside the table give no monster, among them 99, which the wave files can use as a
    // pause.
    for (const int code : {-1, 24, 99, 102}) EXPECT_EQ(createSpawn({.type = code}, paths), nullptr);
}

TEST_F(MonsterTest, TheStepAheadChoosesTheAnimationAndTheDrawingOrder) {
    const struct {
        Point start, step;
        MonsterState state;
        const char* animation;
        // The values fit 10 minus the whole hundreds of y, kept between 0 and 10. At 500 that is
        // 5, just below it 6, and at 1110 the result of -1 becomes 0. Lower monsters are thus
        // drawn in front.
        int z;
    } cases[] = {
        {{100, 500}, {9, 5}, stateRunRight, "Thug_runright", 5},
        {{100, 500}, {0, -5}, stateRunRight, "Thug_runright", 6},
        {{100, 950}, {-9, 0}, stateRunLeft, "Thug_runleft", 1},
        {{100, -60}, {9, 5.01f}, stateRunUp, "Thug_runup", 10},
        {{100, 1110}, {-9, -6}, stateRunDown, "Thug_rundown", 0},
    };
    for (const auto& [start, step, state, animation, z] : cases) {
        const Thug* thug = enter(Thug::createMonster(line(start, step, 9)));
        stage.step(3);
        EXPECT_EQ(thug->getState(), state) << animation;
        EXPECT_TRUE(plays(thug, animation)) << animation;
        EXPECT_EQ(thug->monsterBody->isFlippedX(), state == stateRunLeft) << animation;
        EXPECT_EQ(thug->z(), z) << animation;
    }
}

TEST_F(MonsterTest, GettingThroughCostsOneLifeAndNothingBringsItBack) {
    // Three points make a path of 20 units, which is finished within the first second.
    Immortal* monster = enter(Immortal::createMonster(line(kStart, {10, 0}, 3)));
    stage.advance(1);
    EXPECT_THAT(game.monsters, IsEmpty());

    monster->restartWalking();
    monster->frozen();
    // An Immortal that is killed leaves a Fallen. This one is already through, so the list must
    // stay empty and no gold may be paid.
    monster->explosion();
    EXPECT_EQ(stride(monster, 10), 0);
    EXPECT_EQ(game.life, 19);
    EXPECT_EQ(game.gold, kPurse);
    EXPECT_THAT(game.monsters, IsEmpty());
}

TEST_F(MonsterTest, DeathPaysOnceAndIsFinalEvenInIce) {
    Raider* raider = walker<Raider>(kStart);
    raider->frozen();
    raider->explosion();
    // The second death must not pay again: the purse grows by 30 once.
    raider->death();
    raider->restartWalking();
    stage.step(2);
    // The explosion replaces the ice at once, so a frozen monster does not have to thaw before it
    // dies.
    EXPECT_TRUE(plays(raider, "explosion_Artillery"));
    EXPECT_FALSE(raider->getHpBar()->isVisible());
    EXPECT_EQ(stride(raider, 10), 0);
    EXPECT_EQ(raider->getState(), stateDeath);
    EXPECT_FALSE(raider->isVisible());
    EXPECT_EQ(game.gold, kPurse + 30);
}

TEST_F(MonsterTest, ASlowNeitherStacksNorRenewsAndMayStopItForAWhile) {
    Executioner* monster = enter(Executioner::createMonster(line(kStart, {1, 0}, 200)));
    // The monster walks 15 a second, so taking off 15 for three seconds brings it to a stop.
    monster->slowRunSpeed(3, 15);
    stage.advance(1);
    // Comes one second into the first slow and is ignored. Had it renewed the time, the monster
    // would stand until second 4, and had it replaced the amount, it would walk at 10.
    monster->slowRunSpeed(3, 5);
    EXPECT_EQ(stride(monster, 1.9), 0);
    // Now 3.1 seconds have passed, just beyond the first slow, and the full speed is back.
    stage.advance(0.2);
    EXPECT_NEAR(stride(monster, 2), 30, 0.1);
}

TEST_F(MonsterTest, FreezingAgainStartsTheTimeAfreshEvenDuringTheThaw) {
    WaspHornet* wasp = walker<WaspHornet>(kStart);
    // The second wait ends at 8.3 seconds, when the thaw has begun but is not over, and the next
    // freeze must still start from the beginning. Together the waits last 21.2 seconds, more than
    // twice as long as one freeze.
    for (const double wait : {5.0, 8.3, 7.9}) {
        wasp->frozen();
        EXPECT_EQ(stride(wasp, wait), 0);
    }
    EXPECT_TRUE(stage.spriteShowing("freeze_creepFlying_0007.png"));
    // 7.9 + 1 = 8.9 seconds after the last freeze the wasp flies again.
    stage.advance(1);
    EXPECT_EQ(wasp->getState(), stateRunRight);
    EXPECT_NEAR(stride(wasp, 1), 50, 0.1);
}

TEST_F(MonsterTest, AHoldAndIceEachKeepItStandingWhateverTheOtherDoes) {
    Thug* letGoInIce = walker<Thug>(kStart);
    letGoInIce->stopWalking();
    letGoInIce->setState(stateAttackLeft);
    letGoInIce->frozen();
    // Letting go during the ice must not break it, but the release has to be remembered for the
    // time after the thaw.
    letGoInIce->restartWalking();
    Thug* caughtInIce = walker<Thug>(kStart);
    caughtInIce->frozen();
    stage.step();
    // The reverse case: the hold begins while the ice is there and must outlast it.
    caughtInIce->stopWalking();

    EXPECT_EQ(stride(letGoInIce, 8), 0);
    EXPECT_GT(stride(letGoInIce, 2), 0);
    EXPECT_TRUE(plays(letGoInIce, "Thug_runright"));
    // Ten seconds have passed, so the ice is gone and just the hold still keeps it in place.
    EXPECT_EQ(caughtInIce->location(), kStart);
    EXPECT_NE(caughtInIce->getState(), stateFrozen);
    caughtInIce->restartWalking();
    EXPECT_NEAR(stride(caughtInIce, 1), 40, 0.1);
}

TEST_F(MonsterTest, ATremorIsInTheTowersSightOnlyWhileItFights) {
    Tremor* tremor = walker<Tremor>(kStart);
    const auto isSurfaced = [&] {
        // A step has to pass before the bar and the reach of the towers follow a change of state.
        stage.step();
        EXPECT_EQ(tremor->getHpBar()->isVisible(), tremor->getAttackByTower());
        return tremor->getAttackByTower();
    };
    EXPECT_FALSE(isSurfaced());
    tremor->stopWalking();
    tremor->setState(stateAttackRight);
    EXPECT_TRUE(isSurfaced());
    tremor->restartWalking();
    EXPECT_FALSE(isSurfaced());
}

TEST_F(MonsterTest, AnImmortalLeavesAFallenWhoseBirthOutlastsIce) {
    Immortal* immortal = walker<Immortal>(kStart);
    stage.advance(1.1);
    immortal->explosion();
    stage.advance(0.5);
    // Even an explosion shows the Immortal's own death, unlike the Raider's, while the Fallen
    // already stands in the list in its place.
    EXPECT_TRUE(plays(immortal, "Immortal_death"));
    Fallen* fallen = stage.first<Fallen>();
    ASSERT_THAT(game.monsters, ElementsAre(fallen));
    EXPECT_EQ(fallen->location(), immortal->location());

    fallen->frozen();
    stage.advance(kUntilThawed);
    // The ice suspends the birth and does not use up its time, so the Fallen is still rising after
    // the thaw and cannot be attacked yet.
    EXPECT_TRUE(plays(fallen, "Fallen_birth"));
    EXPECT_FALSE(fallen->getAttackByTower() || fallen->getAttackBySoldier());
    ASSERT_TRUE(stage.advanceUntil([&] { return fallen->getAttackByTower() && fallen->getAttackBySoldier(); }, 1));
    EXPECT_NEAR(fallen->location().x, 150, 1);
    EXPECT_NEAR(stride(fallen, 1), 30, 0.1);
}

struct BossTest : MonsterTest {
    BossTest() {
        // The sheets must be loaded before the sets are built, otherwise the animations would have
        // no frames.
        for (const char* sheet : {"sprite_level5_3-hd.plist", "sprite_level10-hd.plist"}) assets().loadSheet(sheet);
        MyAnimation::init_BossEfreeti();
        MyAnimation::init_BossCanibal();
    }

    static Path lane(float y, int points = 2000) { return line({0, y}, {7, 0}, points); }

    /// Three minions for each call.
    const Roads roads{{lane(100), lane(120), lane(140)}, {lane(300), lane(320)}};
};

TEST_F(BossTest, TheFirstBossCallsMinionsThreeTimesAndCannotBeFrozen) {
    Boss_Efreeti* boss = enter(Boss_Efreeti::createMonster(roads[0][0], roads));
    boss->frozen();
    // Freezing had no effect, for the boss covers 20 a second from the start.
    EXPECT_NEAR(stride(boss, 5), 100, 0.1);
    // The call begins after five seconds and holds the boss in place, and its minions appear about
    // 3.7 seconds later.
    EXPECT_EQ(stride(boss, 3.6), 0);
    stage.advance(0.1);
    ASSERT_EQ(stage.all<Efreeti>().size(), 3u);
    // After 100 units the boss is heading for point 15, since point 14 lies at 98. The minions
    // start ten points further on, at 25 x 7 = 175.
    EXPECT_NEAR(stage.first<Efreeti>()->location().x, (15 + 10) * 7, 2);
    // Long enough for a fourth call, so nine minions and three laughs show that the number is
    // limited.
    stage.advance(80);
    EXPECT_EQ(stage.all<Efreeti>().size(), 9u);
    EXPECT_EQ(stage.sounds().count("boss_efreeti_evillaugh.wav"), 3);
}

TEST_F(BossTest, OnlyDeathCutsASkillShort) {
    Boss_Efreeti* boss = enter(Boss_Efreeti::createMonster(roads[0][0], roads));
    boss->stopWalking();
    stage.advance(6);
    // A soldier letting go must not end the call, which began at second 5 and still runs.
    boss->restartWalking();
    EXPECT_TRUE(boss->getIsAttacking());
    EXPECT_EQ(stride(boss, 2), 0);
    stage.advance(1);
    EXPECT_EQ(stage.all<Efreeti>().size(), 3u);
    EXPECT_FALSE(boss->getIsAttacking());

    boss->stopWalking();
    EXPECT_EQ(stride(boss, 21), 0) << "a soldier's hold outlasts the second skill";
    // This is second 46 of the fight, in the middle of the third call. Death ends it, so the count
    // stays at the six minions of the first two.
    stage.advance(16);
    boss->explosion();
    stage.advance(10);
    EXPECT_EQ(stage.all<Efreeti>().size(), 6u);
    EXPECT_FALSE(boss->isVisible());
}

TEST_F(BossTest, TheSecondBossLeapsOutOfReachAndLandsFurtherOn) {
    Boss_Canibal* boss = enter(Boss_Canibal::createMonster(roads[0][0], roads));
    // The first leap starts at point 58 and goes 60 points further on, to 118 x 7 = 826. The other
    // two land on the second lane at point 100.
    const Point landings[] = {{(58 + 60) * 7, 100}, {100 * 7, 120}, {100 * 7, 120}};
    std::size_t sons = 0;
    for (const Point landing : landings) {
        ASSERT_TRUE(stage.advanceUntil([&] { return !boss->getAttackByTower(); }, 40));
        EXPECT_FALSE(boss->getAttackBySoldier());
        // A fixed place where the boss stays while it can be hit by neither towers nor soldiers.
        ASSERT_TRUE(stage.advanceUntil([&] { return boss->location() == Point{680, 510}; }));
        ASSERT_TRUE(stage.advanceUntil([&] { return boss->getAttackByTower(); }));
        EXPECT_LT(distance(boss->location(), landing), 1);
        // Each leap adds twelve, and the lanes are long enough that the earlier ones are still
        // walking when the last are counted.
        EXPECT_EQ(stage.all<CanibalOffspring>().size(), sons += 12);
    }
    EXPECT_FALSE(stage.advanceUntil([&] { return boss->getIsAttacking(); }, 60));
}

TEST_F(BossTest, IndicesAreClampedToShortPathsAndNoFinishedWalkerIsListed) {
    // The first landing at point 118 lies beyond the last point of the long lane, 79, and the
    // other lane ends at point 4. Without the limit both would be read past their ends.
    const Roads shortRoads{{lane(100, 80), lane(120, 5)}};
    enter(Boss_Canibal::createMonster(shortRoads[0][0], shortRoads));
    ASSERT_TRUE(stage.advanceUntil([&] { return game.life < 20; }, 40));
    // Checked at the moment the first life is lost: those who got through must already be off the
    // list, which leaves one.
    EXPECT_EQ(game.monsters.size(), 1u);
    ASSERT_TRUE(stage.advanceUntil([&] { return game.monsters.empty(); }));
    EXPECT_EQ(game.life, 20 - 4 - 1);
}

} // namespace
} // namespace vortland
