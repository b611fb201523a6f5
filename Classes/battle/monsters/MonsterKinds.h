/*
 * Holds the fixed figures of each kind of monster in one compile-time table, which monsterKind()
 * reads by using the enumerator itself as the row number. Enumerators and rows must therefore stay
 * in the same order. A monster refers to its row and keeps what changes in battle, such as its
 * current health and speed, in members of its own.
 */
#pragma once

#include <array>
#include <string_view>

namespace vortland {

/// The kind of a monster. The wave files number their spawn types differently.
enum MonsterName {
    // The values count up from 0 and serve as row numbers, so a new kind needs its row at the same
    // place in the table. They differ from spawn codes: kRaider is 5 here, but a Raider's spawn
    // code is 1.
    kThug,
    kExecutioner,
    kFallen,
    kImmortal,
    kMunra,
    kRaider,
    kScorpion,
    kTremor,
    kWasp,
    kWaspQueen,
    kWolf,
    kBossEfreeti,
    // Like kCanibalOffspring, it has no spawn code, because these minions enter the battle through
    // their boss.
    kEfreeti,
    kCanibal,
    kGorilla,
    kHunter,
    kPriest,
    kShaman,
    kShield,
    kWingRider,
    kBossCanibal,
    kCanibalOffspring,
    kBlazefang,
    kBroodguard,
    kElite,
    kMyrmidon,
    kNightscale,
    kQuetzal,
};

// The kinds with none are the bosses and their minions, whose deaths show no blood.
enum class Blood { none, red, green };

/// What all monsters of one kind have in common.
struct MonsterKind {
    // Must equal the row's own position, since rows are found by position but getMonsterType()
    // reports this field.
    MonsterName name;
    // Includes the closing underscore, because callers of animateOwn() pass the bare suffix:
    // "Fallen_" and "birth" together name the birth animation.
    std::string_view prefix; ///< Starts the names of its animations.
    // Written out in full because it cannot be derived from the prefix: "Thug_" goes with
    // "desertThug_0001.png".
    std::string_view frame;
    Blood blood;
    float hp;
    int bounty;
    float force;
    float armor;
    // These are distances on the map, not the path points that indices count. At 40, a stretch of
    // 200 takes five seconds.
    float speed; ///< Map points per second.
    // Rows that leave it out get false, so just the flying kinds mention it.
    bool flies = false;
};

/// Indexed by `MonsterName`.
// clang-format off
inline constexpr auto kMonsterKinds = std::to_array<MonsterKind>({
    // name, prefix, first frame, blood, then: hp, bounty, force, armour, speed, flies
    {kThug,         "Thug_",         "desertThug_0001.png",          Blood::red,     35,   10,  8,  0,  40},
    {kExecutioner,  "Executioner_",  "desertExecutioner_0001.png",   Blood::red,   4000,  800,  0, 20,  15},
    {kFallen,       "Fallen_",       "fallen_0001.png",              Blood::red,    100,   30,  0,  0,  30},
    {kImmortal,     "Immortal_",     "desertImmortal_0001.png",      Blood::red,    290,  100, 30, 10,  40},
    {kMunra,        "Munra_",        "desertMunra_0001.png",         Blood::red,    800,  150, 10, 10,  20},
    {kRaider,       "Raider_",       "desertRaider_0001.png",        Blood::red,    160,   30,  8, 10,  40},
    {kScorpion,     "Scorpion_",     "scorpion_0001.png",            Blood::green,  400,  100, 20, 20,  40},
    {kTremor,       "Tremor_",       "tremor_0001.png",              Blood::red,     35,   10,  8,  0,  50},
    {kWasp,         "WaspHornet_",   "wasp_hornet_0001.png",         Blood::red,     70,   30,  0, 10,  50, true},
    {kWaspQueen,    "WaspQueen_",    "wasp_queen_0001.png",          Blood::red,    320,   50,  0, 10,  30, true},
    {kWolf,         "Wolf_",         "desertWolf_0001.png",          Blood::red,     35,   20,  2,  0, 100},
    {kBossEfreeti,  "Boss_Efreeti_", "Boss_Efreeti_0001.png",        Blood::none,  5550, 1500, 50, 10,  20},
    {kEfreeti,      "Efreeti_",      "desertEfreeti_0001.png",       Blood::none,   100,   20, 15,  0,  50},
    {kCanibal,      "Canibal_",      "Canibal_0001.png",             Blood::green,  200,   10, 15,  0,  40},
    {kGorilla,      "Gorilla_",      "Gorilla_0001.png",             Blood::red,   2500,  500, 60,  0,  30},
    {kHunter,       "Hunter_",       "CanibalHunter_0001.png",       Blood::green,  120,   20, 15,  0,  40},
    {kPriest,       "Priest_",       "CanibalShamanPriest_0001.png", Blood::green,  480,   50, 30,  0,  35},
    {kShaman,       "Shaman_",       "CanibalShamanMagic_0001.png",  Blood::green,  480,   50, 30,  0,  35},
    {kShield,       "Shield_",       "CanibalShamanShield_0001.png", Blood::green,  480,   50, 30,  0,  35},
    {kWingRider,    "WingRider_",    "CanibalWingRider_0001.png",    Blood::green,  480,   50, 30,  0,  35, true},
    {kBossCanibal,  "Boss_Canibal_", "CanibalBoos_0001.png",         Blood::none,  9999, 1500, 80, 10,  20},
    {kCanibalOffspring, "CanibalBoos_Offspring_", "CanibalBoos_Offspring_0001.png", Blood::none,
                                                                                    100,   20, 15,  0,  50},
    {kBlazefang,    "Blazefang_",    "SaurianBlazefang_0001.png",    Blood::green,  200,   10, 15, 10,  40},
    {kBroodguard,   "Broodguard_",   "SaurianBroodguard_0001.png",   Blood::green,  400,   10, 15, 10,  40},
    {kElite,        "Elite_",        "SaurianElite_0001.png",        Blood::green, 1200,   10, 45, 10,  40},
    {kMyrmidon,     "Myrmidon_",     "SaurianMyrmidon_0001.png",     Blood::green, 1200,   10, 45, 10,  40},
    {kNightscale,   "Nightscale_",   "SaurianNightscale_0001.png",   Blood::green,  500,   20, 45, 10,  60},
    {kQuetzal,      "Quetzal_",      "SaurianQuetzal_0001.png",      Blood::green,  500,   20, 45, 10,  60, true},
});
// clang-format on

constexpr const MonsterKind& monsterKind(MonsterName name) {
    // The index is not checked, so the name must be one of the enumerators. The table lasts as
    // long as the program, which lets a monster keep the returned reference.
    return kMonsterKinds[name];
}

} // namespace vortland
