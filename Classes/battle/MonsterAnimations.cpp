// The monsters' half of the animation catalogue.

#include "Classes/battle/MyAnimation.h"
#include "engine/assets/Assets.h"

namespace vortland {
namespace {

/// The frames of the six animations that a kind plays by state. Walking left mirrors walking right.
struct Gait {
    // Each range gives the first and last frame number, as in {1, 22} followed by {23, 44}. A
    // range left empty means that the kind has no such animation.
    Frames side, up, down, attack, death;
};

// Three walks of 22 frames each, back to back, and then attack and death. Other kinds drawn to the
// same layout borrow the walks through manSized.
constexpr Gait kBandit{{1, 22}, {23, 44}, {45, 66}, {67, 88}, {89, 106}};

// For kinds whose walks fill frames 1 to 66 exactly as kBandit's do, so that only attack and death
// need to be given.
constexpr Gait manSized(Frames attack, Frames death) {
    return {kBandit.side, kBandit.up, kBandit.down, attack, death};
}

// These walks have 21 frames each and skip a number after the first and second, 22 and 44, so
// kBandit's ranges would not fit.
constexpr Gait saurian(Frames attack, Frames death) {
    return {{1, 21}, {23, 43}, {45, 65}, attack, death};
}

// The empty attack range makes addMonster register no attack. Death starts at 43 in both wasps and
// differs only in its last frame, 52 or 53.
constexpr Gait wasp(int lastFrame) {
    return {{1, 14}, {15, 29}, {30, 42}, {}, {43, lastFrame, 0.1f}};
}

// Registers each animation under prefix plus suffix, such as Thug_runleft. The pattern takes the
// frame number: frame 7 of desertThug_0%03d.png is desertThug_0007.png.
void addMonster(const std::string& prefix, const char* pattern, const Gait& gait,
                std::initializer_list<NamedFrames> further = {}) {
    const std::initializer_list<NamedFrames> byState{{"runleft", gait.side},  {"runright", gait.side},
                                                     {"runup", gait.up},      {"rundown", gait.down},
                                                     {"attack", gait.attack}, {"death", gait.death}};
    // Copying an initializer list copies only a view of its array; both arrays outlive this loop.
    for (const auto& list : {byState, further}) {
        for (const auto& [suffix, frames] : list) {
            // Frames are numbered from 1, so a first frame of 0 marks an empty range, such as a
            // wasp's attack.
            if (frames.first > 0) MyAnimation::add(prefix + suffix, pattern, frames);
        }
    }
}

// Removes the six state animations under a prefix and then the extra ones named by the caller. An
// extra that is not named stays registered.
void removeMonster(const std::string& prefix, std::initializer_list<const char*> further = {}) {
    for (const char* suffix : {"runleft", "runright", "runup", "rundown", "attack", "death"})
        assets().removeAnimation(prefix + suffix);
    for (const char* suffix : further) assets().removeAnimation(prefix + suffix);
}

} // namespace

void MyAnimation::init_desert() {
    init_Thug();
    init_Raider();
    init_Wolf();
    init_Immortal();
    init_Fallen();
    init_Munra();
    init_Scorpion();
    init_Wasp_Hornet();
    init_Wasp_Queen();
    init_Executioner();
    init_Tremor();
}

void MyAnimation::init_jungle() {
    init_Canibal();
    init_Hunter();
    init_Shaman();
    init_Priest();
    init_Shield();
    init_WingRider();
    init_Gorilla();
}

// LoadingScene calls the desert and jungle sets by name, but not this one, so these kinds must be
// registered before a level that uses them spawns any.
void MyAnimation::init_underground() {
    init_blazefang();
    init_broodguard();
    init_elite();
    init_myrmidon();
    init_nightscale();
}

void MyAnimation::init_Thug() {
    addMonster("Thug_", "desertThug_0%03d.png", kBandit);
}

void MyAnimation::init_Raider() {
    addMonster("Raider_", "desertRaider_0%03d.png", kBandit);
}

void MyAnimation::init_Wolf() {
    addMonster("Wolf_", "desertWolf_0%03d.png", {{1, 10}, {11, 30}, {1, 10}, {31, 43}, {69, 86}});
}

// The attack has kBandit's numbers, but death runs for 36 frames, 89 to 124, where kBandit's has
// 18.
void MyAnimation::init_Immortal() {
    addMonster("Immortal_", "desertImmortal_0%03d.png", manSized({67, 88}, {89, 124}));
}

// The further entry is registered as Fallen_birth, next to the six state names.
void MyAnimation::init_Fallen() {
    addMonster("Fallen_", "fallen_0%03d.png", {{1, 16}, {17, 32}, {32, 47}, {48, 69}, {70, 110}},
               {{"birth", {114, 146}}});
}

// The ranges follow the order of Gait, not of the sheet, where the skill's frames, 122 to 163, lie
// between attack and death.
void MyAnimation::init_Munra() {
    addMonster("Munra_", "desertMunra_0%03d.png", {{1, 23}, {25, 47}, {49, 71}, {73, 120}, {165, 200}},
               {{"skill", {122, 163}}});
}

void MyAnimation::init_Scorpion() {
    // A repeated 0 flag changes nothing in a printf pattern, so %003d pads like %03d and frame 7
    // is scorpion_0007.png.
    addMonster("Scorpion_", "scorpion_0%003d.png", {{1, 9}, {10, 18}, {19, 27}, {27, 69}, {70, 99}});
}

void MyAnimation::init_Wasp_Hornet() {
    addMonster("WaspHornet_", "wasp_hornet_0%003d.png", wasp(52));
}

void MyAnimation::init_Wasp_Queen() {
    addMonster("WaspQueen_", "wasp_queen_0%003d.png", wasp(53));
}

// This sheet has the walk down before the walk up, hence 49 to 72 for up and 25 to 48 for down.
void MyAnimation::init_Executioner() {
    addMonster("Executioner_", "desertExecutioner_0%003d.png",
               {{1, 24, 0.05f}, {49, 72, 0.05f}, {25, 48, 0.05f}, {73, 98}, {99, 118}});
}

// The two further animations share frame 75, the last of "out" and the first of "in".
void MyAnimation::init_Tremor() {
    addMonster("Tremor_", "tremor_0%03d.png", {{1, 14}, {15, 28}, {29, 42}, {43, 61}, {83, 95}},
               {{"out", {64, 75}}, {"in", {75, 82}}});
}

void MyAnimation::init_Canibal() {
    addMonster("Canibal_", "Canibal_0%03d.png", manSized({67, 77}, {78, 130}));
}

void MyAnimation::init_Hunter() {
    addMonster("Hunter_", "CanibalHunter_0%03d.png", manSized({67, 89}, {106, 138}));
}

void MyAnimation::init_Shaman() {
    addMonster("Shaman_", "CanibalShamanMagic_0%03d.png", manSized({127, 150}, {171, 177}));
}

void MyAnimation::init_Priest() {
    addMonster("Priest_", "CanibalShamanPriest_0%03d.png", manSized({67, 150, 0.02f}, {160, 176}));
}

void MyAnimation::init_Shield() {
    addMonster("Shield_", "CanibalShamanShield_0%03d.png", manSized({67, 90, 0.02f}, {100, 118}));
}

void MyAnimation::init_WingRider() {
    addMonster("WingRider_", "CanibalWingRider_0%03d.png", {{1, 14}, {15, 28}, {29, 42}, {43, 53, 0.02f}, {57, 67}});
}

void MyAnimation::init_Gorilla() {
    addMonster("Gorilla_", "Gorilla_0%03d.png", {{1, 25}, {26, 49}, {50, 72}, {73, 126}, {127, 160}});
}

void MyAnimation::init_blazefang() {
    addMonster("Blazefang_", "SaurianBlazefang_0%03d.png", saurian({67, 95}, {187, 203}));
}

void MyAnimation::init_broodguard() {
    addMonster("Broodguard_", "SaurianBroodguard_0%03d.png", saurian({67, 95}, {97, 114}));
}

void MyAnimation::init_elite() {
    addMonster("Elite_", "SaurianElite_0%03d.png", saurian({67, 123}, {126, 143}));
}

void MyAnimation::init_myrmidon() {
    addMonster("Myrmidon_", "SaurianMyrmidon_0%03d.png", saurian({67, 85}, {87, 104}));
}

void MyAnimation::init_nightscale() {
    addMonster("Nightscale_", "SaurianNightscale_0%03d.png", saurian({67, 98}, {125, 144}));
}

// The prefix is Quetzal_, with an l that the function's name lacks, and lookups must use the
// prefix. None of the three group functions above calls this one.
void MyAnimation::init_Quetza() {
    addMonster("Quetzal_", "SaurianQuetzal_0%03d.png", {{1, 13}, {15, 27}, {28, 41}, {43, 65}, {65, 83}});
}

// All four kinds registered by this function and the next pass their side frames for walking up as
// well, so no separate range is needed for it.
void MyAnimation::init_BossEfreeti() {
    addMonster("Boss_Efreeti_", "Boss_Efreeti_0%03d.png", {{1, 25}, {1, 25}, {26, 50}, {53, 89}, {130, 211}},
               {{"skill", {91, 127, 0.1f}}});
    // Added directly, because its frames have a pattern of their own. Its name still starts with
    // the boss's prefix, which lets release_BossEfreeti remove it as the extra "cloud".
    add("Boss_Efreeti_cloud", "Boss_Efreeti_Cloud_0%03d.png", {1, 11});
    addMonster("Efreeti_", "desertEfreeti_0%03d.png", {{1, 11}, {1, 11}, {13, 23}, {25, 46}, {47, 61}});
}

// In the sheet the further animations run in the order skill_before, jump, skill, skill_after.
// Jump and skill share frame 197, so one leads into the other.
void MyAnimation::init_BossCanibal() {
    addMonster(
        "Boss_Canibal_", "CanibalBoos_0%03d.png", {{1, 31}, {1, 31}, {33, 62}, {65, 91}, {251, 292}},
        {{"skill_before", {92, 143, 0.1f}}, {"skill", {197, 242}}, {"skill_after", {244, 252}}, {"jump", {184, 197}}});
    addMonster("CanibalBoos_Offspring_", "CanibalBoos_Offspring_0%03d.png",
               {{1, 13}, {1, 13}, {15, 27}, {29, 53}, {56, 70}});
}

// Anything that plays these animations must be done with them first, since later lookups by name
// find nothing until init_BossEfreeti runs again.
void MyAnimation::release_BossEfreeti() {
    removeMonster("Boss_Efreeti_", {"skill", "cloud"});
    removeMonster("Efreeti_");
}

void MyAnimation::release_BossCanibal() {
    removeMonster("Boss_Canibal_", {"skill_before", "skill", "skill_after"});
    removeMonster("CanibalBoos_Offspring_");
}

} // namespace vortland
