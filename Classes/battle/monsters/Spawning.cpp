/*
 * Turns the spawn entries of a level's waves into monsters, and loads the saurians' assets if a
 * wave needs them. Ordinary type codes index a table of factories. The two boss codes lie outside
 * it and are handled first, because a boss also needs the paths of all roads.
 */
#include "Classes/battle/monsters/Spawning.h"

#include "Classes/battle/MyAnimation.h"
#include "Classes/battle/monsters/Bosses.h"
#include "engine/assets/Assets.h"

#include <algorithm>

namespace vortland {
namespace {

// These two are the positions of Blazefang and Quetzal in kFactories, and must follow any change
// to its order.
constexpr int kFirstSaurianCode = 18;
constexpr int kLastSaurianCode = 23;
constexpr int kBossEfreetiCode = 100;
constexpr int kBossCanibalCode = 101;

// The plus turns each lambda into a plain function pointer, which gives all elements one type and
// lets the array deduce its own.
template <class... Kinds>
constexpr std::array kFactoriesOf{+[](const Path& path) -> BaseMonster* { return Kinds::createMonster(path); }...};

/// Indexed by spawn type code.
constexpr auto kFactories = kFactoriesOf<Thug, Raider, Wolf, Immortal, Fallen, WaspHornet, WaspQueen, Scorpion, Tremor,
                                         Munra, Executioner, Canibal, Gorilla, Hunter, Priest, Shaman, Shield,
                                         WingRider, Blazefang, Broodguard, Elite, Myrmidon, Nightscale, Quetzal>;

bool holdsSaurian(const Group& group) {
    return std::ranges::any_of(group, [](const GroupMonster& entry) {
        return entry.type >= kFirstSaurianCode && entry.type <= kLastSaurianCode;
    });
}

} // namespace

BaseMonster* createSpawn(const GroupMonster& entry, const Roads& paths) {
    const Path& path = paths[entry.road][entry.path];
    if (entry.type == kBossEfreetiCode) return Boss_Efreeti::createMonster(path, paths);
    if (entry.type == kBossCanibalCode) return Boss_Canibal::createMonster(path, paths);
    return entry.type >= 0 && entry.type < std::ssize(kFactories) ? kFactories[entry.type](path) : nullptr;
}

void prepareSaurians(const std::vector<Wave>& waves) {
    if (std::ranges::none_of(waves, [](const Wave& wave) { return std::ranges::any_of(wave, holdsSaurian); })) return;
    assets().loadSheet("enemies_underground-hd.plist");
    MyAnimation::init_underground();
    MyAnimation::init_Quetza();
}

} // namespace vortland
