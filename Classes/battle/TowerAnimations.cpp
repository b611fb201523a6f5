// The half of the animation catalogue that holds towers, soldiers and effects.

#include "Classes/battle/MyAnimation.h"

namespace vortland {
namespace {

// Seconds per frame, in place of the 0.04 that Frames has by default. The 21 frames of Mecha_walk
// take 0.63 seconds at this delay.
constexpr float kBrisk = 0.03f;
constexpr float kQuick = 0.02f;

/// Adds several animations that share one frame pattern. Each name is `prefix` followed by its own part.
void addAll(const std::string& prefix, const std::string& pattern, std::initializer_list<NamedFrames> list) {
    // `prefix` is a std::string, so the sum joins text; two plain character pointers could not be
    // added. `rest` and the delay travel along inside `frames`.
    for (const auto& [suffix, frames] : list) MyAnimation::add(prefix + suffix, pattern, frames);
}

/// Ends an animation on the frame `rest`, the pose that its sprite keeps until the next one.
constexpr Frames resting(Frames frames, int rest) {
    // The parameter is a copy, so a braced run can be wrapped in place: resting({3, 10}, 1) plays
    // 3 to 10 and then 1, nine frames in all.
    frames.rest = rest;
    return frames;
}

} // namespace

// The sheets must be loaded before this runs, since frames that no sheet holds are left out. The
// order of the calls is free: no group reads what another has filed, and their names do not clash.
void MyAnimation::init() {
    init_ArtilleryTower();
    init_ArcherTower();
    init_monster_blood();
    init_reinforce();
    init_BarracksTower();
    init_MageTower();
    init_ArchMageTower();
    init_earthquakeTower();
    init_NecromancerTower();
    init_mechsTower();
    init_CossbowHunterTower();
    init_TotemTower();
    init_others();
}

void MyAnimation::init_ArcherTower() {
    // Spelled out as std::string, because with `auto` the level would be a character pointer and
    // could not be added to the literals around it.
    for (const std::string level : {"1", "2", "3"}) {
        // Level 2 files level2_shoot_down from tower_archer_lvl2_shooter_0003.png up to 0010,
        // followed by 0001.
        add("level" + level + "_shoot_down", "tower_archer_lvl" + level + "_shooter_00%02d.png", resting({3, 10}, 1));
        add("level" + level + "_shoot_top", "tower_archer_lvl3_shooter_00%02d.png", resting({11, 18}, 2));
    }
}

void MyAnimation::init_ArtilleryTower() {
    for (const std::string level : {"1", "2", "3"}) {
        // Captures `level` by reference, which is sound because the helper is used only within the
        // same round of the loop. At level 2, the suffix c4 with layer 6 gives level2_Artillery_c4
        // from tower_artillery_lvl2_layer6_0018.png onwards.
        const auto addLayer = [&](const char* suffix, const char* layer, Frames frames) {
            add("level" + level + "_Artillery_" + suffix,
                "tower_artillery_lvl" + level + "_layer" + layer + "_00%02d.png", frames);
        };
        // The layers share one count of 35 frames, 1.4 seconds at the default delay. Change a
        // range here only together with those of the other layers, or they drift apart when
        // started together.
        addLayer("towerBase", "1", {1, 35});
        // The left shooter's run is cut in two: 17 frames of holding and 18 of throwing make up
        // the 35 of the base. The throw then adds frame 1 as its resting pose.
        addLayer("leftShooter_hold", "2", {1, 17});
        addLayer("leftShooter_throw", "2", resting({18, 35}, 1));
        addLayer("rightShooter", "3", resting({1, 35}, 1));
        addLayer("barrel", "4", {1, 35});
        addLayer("smoke", "5", {1, 35});
        // Starts at 18, the same frame number at which the left shooter's throw begins.
        addLayer("c4", "6", resting({18, 35}, 1));
    }
    add("bomb", "explosion_air_00%02d.png", {1, 17});
    // Starts on frame 22, the one that BaseMonster::showDeath() puts on a burst body before it
    // plays this animation by name.
    add("explosion_Artillery", "states_small_00%02d.png", {22, 32});
}

void MyAnimation::init_BarracksTower() {
    for (const std::string level : {"1", "2", "3"}) {
        addAll("level" + level + "_barracksSoilder_", "soldier_lvl" + level + "_00%02d.png",
               {{"run", {2, 6}}, {"attack", {7, 17}}, {"dead", {18, 23}}});
        add("level" + level + "_barracks_opendoor", "tower_barracks_lvl" + level + "_layer2_00%02d.png", {1, 25});
    }
    // Runs on one sheet may share a frame: 69 closes skill2 and opens dead.
    addAll("Assassin_", "Soldier_Assassin_00%02d.png",
           {{"run", {2, 6}}, {"attack", {7, 17}}, {"skill1", {19, 43}}, {"skill2", {44, 69}}, {"dead", {69, 76}}});
    // From 100 on, this pattern and the earthquake tower's give five digits, and so the frames are named.
    addAll("Templar_", "Templar_00%02d.png",
           {{"run", {3, 7}}, {"attack", {7, 36}}, {"skill2", {36, 60}}, {"skill1", {61, 94}}, {"dead", {94, 103}}});
    // Levels 4 and 5 carry on the names of the loop above, so "level" + number +
    // "_barracks_opendoor" finds the door for 1 to 5. Only the patterns differ.
    add("level4_barracks_opendoor", "tower_assasins_layer2_00%02d.png", {1, 24});
    add("level5_barracks_opendoor", "tower_templars_layer2_00%02d.png", {1, 4});
    add("level5_barracks_fire", "TemplarTower_Fire_00%02d.png", {1, 11});
}

void MyAnimation::init_MageTower() {
    for (const std::string level : {"1", "2", "3"})
        add("level" + level + "_mage_shine", "mage_lvl" + level + "_00%02d.png", {1, 12});
    // Both directions return to frame 1, so one pose serves after a shot either way. ArchMageGuy
    // instead rests on 1 after shooting up and on 2 after shooting down.
    addAll("mage_shoot_", "mage_shooter_00%02d.png", {{"up", resting({17, 29}, 1)}, {"down", resting({3, 16}, 1)}});
}

void MyAnimation::init_ArchMageTower() {
    addAll("ArchMageGuy_", "ArchMageGuy_00%02d.png", {{"up", resting({3, 30}, 1)}, {"down", resting({31, 60}, 2)}});
    // Frame 9 ends create and begins twist, so the picture does not jump between the two.
    addAll("ArchMageTwister_", "ArchMageTwister_00%02d.png",
           {{"create", {1, 9}}, {"twist", {9, 15}}, {"end", {16, 24}}});
    add("proy_archbolt", "proy_archbolt_00%02d.png", {1, 10});
}

void MyAnimation::init_earthquakeTower() {
    // The width in %02d is a minimum: 67 gives EarthquakeTower_0067.png and 102 gives
    // EarthquakeTower_00102.png.
    addAll("EarthquakeTower_", "EarthquakeTower_00%02d.png",
           {{"operation_down", {1, 25}}, {"operation_up", {26, 50}}, {"drilling", {67, 102}}});
    add("EarthquakeTower_glow", "EarthquakeTower_Glow_00%02d.png", {1, 25});
    add("EarthquakeTower_light", "EarthquakeTower_lights_00%02d.png", resting({1, 8}, 1));
    add("EarthquakeTower_drill", "EarthquakeTower_drill_00%02d.png", {1, 25});
    add("EarthquakeTower_hitsmoke", "EarthquakeTower_HitSmoke_00%02d.png", {1, 15});
}

void MyAnimation::init_NecromancerTower() {
    // The downward shot both begins and ends on frame 3: 29 numbered frames and the resting one
    // make 30.
    addAll("NecomancerMage_shoot_", "NecomancerMage_00%02d.png",
           {{"up", resting({32, 62}, 2)}, {"down", resting({3, 31}, 3)}});
    addAll("DK_", "NecromancerDeathKnight_00%02d.png",
           {{"run", resting({1, 6}, 1)},
            {"attack", resting({7, 23}, 1)},
            {"birth", resting({25, 46}, 1)},
            {"death", {48, 63}}});
    // The birth run ends on frame 1, which is also where run starts, so the one leads into the
    // other. Death has no resting frame and ends on 54.
    addAll("skeleton_", "skeleton_00%02d.png",
           {{"run", {1, 16}}, {"attack", {17, 33}}, {"death", {36, 54}}, {"birth", resting({60, 92}, 1)}});
    add("NecromancerTower_Effect", "NecromancerTowerEffect_00%02d.png", {1, 15});
}

void MyAnimation::init_mechsTower() {
    add("MechsTower_layer2", "tower_mechs_layer2_00%02d.png", {1, 45});
    // {8, 1} counts down, so layer3_r is layer3 played backwards from the same images.
    addAll("MechsTower_", "tower_mechs_layer3_00%02d.png", {{"layer3", {1, 8}}, {"layer3_r", {8, 1}}});
    addAll("MechsTower_", "tower_mechs_layer4_00%02d.png",
           {{"layer4", {1, 8}}, {"layer4_r", {8, 1}}, {"layer6", {1, 27}}});
    add("MechsTower_layer7", "tower_mechs_layer7_00%02d.png", {1, 27});
    add("MechsTower_layer8", "tower_mechs_layer8_00%02d.png", {1, 42});
    add("MechsTower_layer9", "tower_mechs_layer9_00%02d.png", resting({1, 23}, 1));
    // Here the pattern pads to three digits after a zero, so 24 gives Mecha_0024.png and 105 gives
    // Mecha_0105.png: the names keep four digits past 100.
    addAll("Mecha_", "Mecha_0%03d.png",
           {{"walk", {1, 21, kBrisk}},
            {"attack", resting({24, 68, kBrisk}, 1)},
            {"shoot", {75, 105, kBrisk}},
            {"shit", {106, 143, kBrisk}}});
    add("Mecha_shitting", "Mecha_Shitting_0%03d.png", resting({122, 143, kBrisk}, 1));
    add("Mecha_missile", "mech_missile_0%03d.png", {106, 143, kBrisk});
}

void MyAnimation::init_CossbowHunterTower() {
    // The upward shot begins and ends on 17, and skill_up returns there too, so 17 is the resting
    // pose for up as 1 is for down.
    addAll("CossbowHunter_shooter_", "CossbowHunter_shooter_0%03d.png",
           {{"down", resting({2, 14, kQuick}, 1)},
            {"up", resting({17, 31, kQuick}, 17)},
            {"skill_down", {34, 53, kQuick}},
            {"skill_up", resting({56, 71, kQuick}, 17)}});
    // 145 frames at 0.05 seconds run for 7.25 seconds.
    add("CossbowHunter_hawk", "CossbowHunter_hawk_0%03d.png", {1, 145, 0.05f});
}

void MyAnimation::init_TotemTower() {
    add("TotemTower_EyesDown", "TotemTower_EyesDown_0%03d.png", {1, 25});
    addAll("TotemTower_Shooter_", "TotemTower_Shooter_0%03d.png",
           {{"down", resting({1, 16}, 1)}, {"up", resting({23, 44}, 23)}});
    add("TotemTower_RedTotem", "TotemTower_RedTotem_0%03d.png", {1, 29});
    // The same 29 frames as the red totem, but slower: 2.9 seconds against 1.16.
    add("TotemTower_VioletTotem", "TotemTower_VioletTotem_0%03d.png", {1, 29, 0.1f});
}

void MyAnimation::init_reinforce() {
    addAll("reinforce1_", "reinforce_C0_0%03d.png", {{"run", {1, 6}}, {"attack", {7, 17}}});
    addAll("reinforce2_", "reinforce_B0_0%03d.png", {{"run", resting({1, 6}, 1)}, {"attack", resting({7, 14}, 1)}});
}

void MyAnimation::init_monster_blood() {
    // BaseMonster::getHurt() plays this by name on the monster's splat, so the name must stay the
    // same in both places.
    add("blood_red", "fx_blood_splat_red_00%02d.png", {1, 9});
}

void MyAnimation::init_others() {
    // BaseMonster::iceArt() names these two. Freezing takes 7 frames or 0.35 seconds and ends on
    // the picture that iceArt() gives as its still frame; thawing goes on from frame 8 for 16
    // frames, 0.8 seconds.
    addAll("", "freeze_creep_00%02d.png", {{"freeze_creep", {1, 7, 0.05f}}, {"refreeze_creep", {8, 23, 0.05f}}});
    addAll("", "freeze_creepFlying_00%02d.png",
           {{"freeze_creepFlying", {1, 7, 0.05f}}, {"refreeze_creepFlying", {10, 21, 0.05f}}});
    add("freeze_explosion", "small_freeze_explosion_00%02d.png", {1, 20});
    add("fireBall_explosion", "fireball_explosion_00%02d.png", {1, 15, 0.06f});
    add("fireBall_fire", "fireball_proyectile_00%02d.png", {1, 5});
    add("fireBall_smoke", "fireball_particle_00%02d.png", {1, 4});
    add("sell_smoke", "effect_sellSmoke_00%02d.png", {1, 11});
    add("build_smoke", "effect_buildSmoke_00%02d.png", {1, 10});
    add("shine", "mapFlag_star_00%02d.png", {1, 18});
    // Starts at mapFlag_0023.png and runs for 73 frames, 2.92 seconds at the default delay.
    add("succeed", "mapFlag_0%03d.png", {23, 95});
}

} // namespace vortland
