/*
 * Defines the foot soldiers as constant tables of looks and strength plus short constructors that
 * hand them to BaseSoldier. Recruits start by running to their location, while skeletons, death
 * knights and reinforcements start with birth(). Veterans do neither and wait for cheakState().
 * For them nextStrike() pays gold, counts the strike and asks the subclass's strikeNumber() what
 * that strike looks like, so each branch differs mainly in the cycle it returns.
 */
#include "Classes/defence/soldiers/Soldiers.h"

#include "Classes/battle/GameManager.h"
#include "Classes/battle/SoundManager.h"
#include "Classes/defence/towers/TowerKinds.h"

namespace vortland {
namespace {

constexpr float kLowBar = 2.0f / 3;
constexpr float kPromotedHpPerLevel = 40;
constexpr float kPromotedForcePerLevel = 4;
constexpr float kSpecialStrikeBonus = 30;
constexpr int kGoldPerVeteranStrike = 5;

// Soldiers take their force from their tower's damage entry, so the two cannot drift apart. It is
// constexpr because the constant tables below are built from it.
constexpr float forceOf(TowerType barracks) {
    return static_cast<float>(towerKind(barracks).damage);
}

// clang-format off
constexpr SoldierKind kRecruitKinds[] = {
    {.post = Post::tower, .hp = 50, .force = forceOf(kTowerBarracks1), .idleFrame = "soldier_lvl1_0001.png",
     .run = "level1_barracksSoilder_run", .attack = "level1_barracksSoilder_attack",
     .death = "level1_barracksSoilder_dead", .barHeight = kLowBar},
    {.post = Post::tower, .hp = 50, .force = forceOf(kTowerBarracks2), .idleFrame = "soldier_lvl2_0001.png",
     .run = "level2_barracksSoilder_run", .attack = "level2_barracksSoilder_attack",
     .death = "level2_barracksSoilder_dead", .barHeight = kLowBar},
    {.post = Post::tower, .hp = 50, .force = forceOf(kTowerBarracks3), .idleFrame = "soldier_lvl3_0001.png",
     .run = "level3_barracksSoilder_run", .attack = "level3_barracksSoilder_attack",
     .death = "level3_barracksSoilder_dead", .barHeight = kLowBar},
};

constexpr SoldierKind kAssassinKind{
    .post = Post::tower, .hp = 150, .force = forceOf(kTowerAssassins), .idleFrame = "Soldier_Assassin_0001.png",
    .run = "Assassin_run", .attack = "Assassin_attack", .skill1 = "Assassin_skill1", .skill2 = "Assassin_skill2",
    .death = "Assassin_dead"};

constexpr SoldierKind kTemplarKind{
    .post = Post::tower, .hp = 200, .force = forceOf(kTowerTemplars), .idleFrame = "Templar_0001.png",
    .run = "Templar_run", .attack = "Templar_attack", .skill1 = "Templar_skill1", .skill2 = "Templar_skill2",
    .death = "Templar_dead"};

// Skeletons and death knights carry their own force here instead of reading a tower's entry.
constexpr SoldierKind kSkeletonKind{
    .post = Post::site, .hp = 50, .force = 5, .idleFrame = "skeleton_0001.png",
    .run = "skeleton_run", .attack = "skeleton_attack", .birth = "skeleton_birth", .death = "skeleton_death"};

constexpr SoldierKind kDeathKnightKind{
    .post = Post::tower, .hp = 250, .force = 30, .idleFrame = "NecromancerDeathKnight_0001.png",
    .run = "DK_run", .attack = "DK_attack", .birth = "DK_birth", .death = "DK_death"};

constexpr SoldierKind kReinforcementKinds[] = {
    {.post = Post::map, .hp = 80, .force = 10, .idleFrame = "reinforce_C0_0001.png",
     .run = "reinforce1_run", .attack = "reinforce1_attack", .barHeight = kLowBar, .stance = 0.25f},
    {.post = Post::map, .hp = 80, .force = 10, .idleFrame = "reinforce_B0_0001.png",
     .run = "reinforce2_run", .attack = "reinforce2_attack", .barHeight = kLowBar},
};
// clang-format on

} // namespace

// Level 1 selects entry 0 and level 3 entry 2. Another level would index outside the table.
BarrackSoldier::BarrackSoldier(Point location, int level) : BaseSoldier(kRecruitKinds[level - 1], location) {
    runToLocation(location);
}

// Switches to the new level's table entry and scales the two bonuses with it: level 2 passes 80
// and 8, level 3 passes 120 and 12.
void BarrackSoldier::updateSoldier(int level) {
    const auto rank = static_cast<float>(level);
    become(kRecruitKinds[level - 1], kPromotedHpPerLevel * rank, kPromotedForcePerLevel * rank);
}

// The gold is paid per call, whatever the strike does, so this must be called once for each real
// strike. The count is passed on before it is raised, which makes the first strike number 0.
BaseSoldier::Strike Veteran::nextStrike() {
    GameManager::getInstance()->gold += kGoldPerVeteranStrike;
    return strikeNumber(strikeCount_++);
}

BaseSoldier::Strike Veteran::specialStrike() const {
    return {.pose = kSoldierSkill1, .damage = getForce() + kSpecialStrikeBonus};
}

Assassin::Assassin(Point location) : Veteran(kAssassinKind, location, kStrikeInterval) {}

// The cycle is rebuilt on each call, so it uses the current force. Strike 4 gives 4 % 3 = 1, the
// unanswered one.
BaseSoldier::Strike Assassin::strikeNumber(int count) {
    const Strike cycle[] = {
        {.damage = getForce()},
        {.pose = kSoldierSkill2, .damage = getForce(), .isAnswered = false},
        specialStrike(),
    };
    Strike strike = cycle[count % std::ssize(cycle)];
    // Set after the pick so that it holds for the whole cycle.
    strike.isNoticed = false;
    return strike;
}

Templar::Templar(Point location) : Veteran(kTemplarKind, location, 1.5f) {
    body_->setFrame("Templar_0002.png");
}

// Strike 7 gives 7 % 5 = 2, the prayer. The cycle both starts and ends with a heavy strike, so
// strikes 4 and 5 are heavy ones in a row.
BaseSoldier::Strike Templar::strikeNumber(int count) {
    const Strike plain{.damage = getForce()};
    const Strike prayer{.pose = kSoldierSkill2, .isAnswered = false};
    const Strike cycle[] = {specialStrike(), plain, prayer, plain, specialStrike()};
    const Strike strike = cycle[count % std::ssize(cycle)];
    // Healing hangs on the pose, so another strike given this pose would heal as well.
    if (strike.pose == prayer.pose) heal();
    return strike;
}

Skeleton::Skeleton(Point location) : BaseSoldier(kSkeletonKind, location) {
    birth();
}

DeathKnight::DeathKnight(Point location) : BaseSoldier(kDeathKnightKind, location) {
    SoundManager::playDKReady();
    birth();
}

ReinforceSoldier1::ReinforceSoldier1(Point location) : BaseSoldier(kReinforcementKinds[0], location) {
    birth();
}

ReinforceSoldier2::ReinforceSoldier2(Point location) : BaseSoldier(kReinforcementKinds[1], location) {
    birth();
}

} // namespace vortland
