/*
 * Bosses break off their walk a few times to call minions, and each break is a chain of animations
 * and callbacks run on the body between beginPerformance() and endPerformance(). Boss_Efreeti does
 * this where it stands. Boss_Canibal leaps to a drum and back to the road, so its steps are handed
 * on from beforeSkill() to skill() to afterSkill(). The shared addSons() starts minions on the
 * other paths, at an index taken from the boss's own pointIndex().
 */
#include "Classes/battle/monsters/Bosses.h"

#include "Classes/battle/SoundManager.h"
#include "engine/motion/Actions.h"

namespace vortland {
namespace {

/// These three count path points.
constexpr int kEfreetiHeadStart = 10;
constexpr int kFirstLeapLength = 60;
constexpr int kSecondLeapLanding = 100;

constexpr Point kLeftDrum{590, 510};
constexpr Point kRightDrum{680, 510};
constexpr float kLeapTime = 0.5f;

} // namespace

Efreeti* Efreeti::createMonster(Path path, int index) {
    // With the master walking to point 25, the minion starts at point 35; on a path too short for
    // that, the clamping in setRoute() gives it the last point.
    return MonsterOf::createMonster(std::move(path), index + kEfreetiHeadStart);
}

void Boss::setOutAmong(Path path, Roads allPaths) {
    allPaths_ = std::move(allPaths);
    setOut(std::move(path), 0);
}

void Boss::addSons() {
    for (const RoadPaths& road : allPaths_) {
        // Starting at 1 skips the first path, so a road of three paths gets two minions and a road
        // of one gets none.
        for (std::size_t path = 1; path < road.size(); ++path) createSon(road[path])->enterBattle(*parent());
    }
}

void Boss::showDeath(Ending) {
    SoundManager::playEfreetiDeath();
    vanish();
}

Boss_Efreeti* Boss_Efreeti::createMonster(Path path, Roads allPaths) {
    return makeWith<Boss_Efreeti>(&Boss_Efreeti::setOutAmong, std::move(path), std::move(allPaths));
}

void Boss_Efreeti::init() {
    Boss::init();
    Sprite* cloudSprite =
        monsterBody->addAt(Sprite::fromFrame("Boss_Efreeti_Cloud_0001.png"), monsterBody->size().centre(), -1);
    cloudSprite->run(forever(animateOwn("cloud")));
    every(20.0f, {.first = 5.0f, .times = kSkillUses}, [this] { skill(); });
}

void Boss_Efreeti::skill() {
    beginPerformance();
    SoundManager::playEfreetiClap();
    monsterBody->run(sequence(animateOwn("skill"), call([this] {
                                  addSons();
                                  laugh();
                                  endPerformance();
                              })));
}

void Boss_Efreeti::laugh() {
    SoundManager::playEfreetiLaugh();
}

Boss_Canibal* Boss_Canibal::createMonster(Path path, Roads allPaths) {
    return makeWith<Boss_Canibal>(&Boss_Canibal::setOutAmong, std::move(path), std::move(allPaths));
}

void Boss_Canibal::init() {
    Boss::init();
    every(50.0f, {.first = 20.0f, .times = kSkillUses}, [this] { beforeSkill(); });
}

void Boss_Canibal::showDeath(Ending ending) {
    SoundManager::playMonoDeath();
    Boss::showDeath(ending);
}

// The third leap ends where the second did, and the boss cuts across country from there to where it left the road.
void Boss_Canibal::chooseLanding() {
    if (skillCount_ == 0) {
        // A boss walking to point 30 lands on point 90, or on the path's last point if that comes
        // sooner.
        setRoute(getPointsVector(), pointIndex() + kFirstLeapLength);
    } else if (skillCount_ == 1) {
        // Without a second path on the first road, allPaths_[0][1] would not exist, so the boss
        // stays on its present path.
        const bool hasSecondPath = !allPaths_.empty() && allPaths_[0].size() > 1;
        setRoute(hasSecondPath ? allPaths_[0][1] : getPointsVector(), kSecondLeapLanding);
    } else {
        return;
    }
    landingPoint_ = currPoint();
}

void Boss_Canibal::beforeSkill() {
    SoundManager::playChestdrum();
    // This must come before the count goes up, since the first leap is recognised by a skillCount_
    // of 0. In the first two leaps it also changes pointIndex(), so the minions drummed up later
    // start from the index of the landing and not of the take-off.
    chooseLanding();
    ++skillCount_;
    setAttackable(false);
    beginPerformance();
    monsterBody->run(sequence(animateOwn("skill_before"), animateOwn("jump"), moveTo(kLeapTime, kLeftDrum),
                              call([this] { skill(); })));
}

void Boss_Canibal::skill() {
    const Action drumUpSons = sequence(animateOwn("skill"), call([this] { addSons(); }));
    const Action leftThenRight = sequence(drumUpSons, call([this] { changePositionRight(); }), drumUpSons,
                                          call([this] { changePositionLeft(); }));
    monsterBody->setFlippedX(false);
    monsterBody->run(sequence(repeat(2, leftThenRight), call([this] { afterSkill(); })));
}

void Boss_Canibal::changePositionLeft() {
    SoundManager::playChimps_1();
    monsterBody->setPosition(kLeftDrum);
    monsterBody->setFlippedX(false);
}

void Boss_Canibal::changePositionRight() {
    SoundManager::playChimps_2();
    monsterBody->setPosition(kRightDrum);
    monsterBody->setFlippedX(true);
}

void Boss_Canibal::afterSkill() {
    setMoveTarget(nextPoint());
    monsterBody->run(sequence(animateOwn("skill_after"), moveTo(kLeapTime, landingPoint_), call([this] {
                                  setAttackable(true);
                                  endPerformance();
                              })));
}

} // namespace vortland
