#pragma once

#include <string>

namespace vortland {

class Animation;

/// A run of numbered frames. It counts down when `last` is below `first`.
struct Frames {
    int first = 0;
    int last = 0;
    float delay = 0.04f; ///< Seconds per frame.
    int rest = 0;        ///< The number of one more frame to end on, if any.
};

struct NamedFrames {
    const char* name;
    Frames frames;
};

/// Builds the game's frame animations from the loaded sheets and files them by name in `assets()`.
/// Frames that no sheet holds are skipped, and building an animation again replaces it.
class MyAnimation final {
public:
    static MyAnimation* getInstance();

    /// `pattern` is a printf pattern that takes the frame number.
    static Animation* createAnimation(const char* pattern, int first, int last, float delay,
                                      const std::string& endFrame = {});
    /// Counts down from `first` to `last`.
    static Animation* createAnimationR(const char* pattern, int first, int last, float delay);
    static void add(std::string name, const std::string& pattern, Frames frames);

    // Built at start-up.
    static void init_jungle();
    static void init_desert();
    /// Towers, soldiers and effects.
    static void init();

    // Built by the levels that field them.
    static void init_BossEfreeti();
    static void init_BossCanibal();
    static void init_underground();
    static void init_Quetza();
    static void release_BossEfreeti();
    static void release_BossCanibal();

private:
    static void init_Thug();
    static void init_Raider();
    static void init_Wolf();
    static void init_Immortal();
    static void init_Fallen();
    static void init_Munra();
    static void init_Scorpion();
    static void init_Wasp_Hornet();
    static void init_Wasp_Queen();
    static void init_Executioner();
    static void init_Tremor();
    static void init_Canibal();
    static void init_Hunter();
    static void init_Shaman();
    static void init_Priest();
    static void init_Shield();
    static void init_WingRider();
    static void init_Gorilla();
    static void init_blazefang();
    static void init_broodguard();
    static void init_elite();
    static void init_myrmidon();
    static void init_nightscale();

    static void init_ArcherTower();
    static void init_ArtilleryTower();
    static void init_BarracksTower();
    static void init_MageTower();
    static void init_ArchMageTower();
    static void init_earthquakeTower();
    static void init_NecromancerTower();
    static void init_mechsTower();
    static void init_CossbowHunterTower();
    static void init_TotemTower();
    static void init_reinforce();
    static void init_monster_blood();
    static void init_others();
};

} // namespace vortland
