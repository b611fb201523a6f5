/*
 * Turns a level number into a battle scene: a table of factories makes the map, and the HUD is
 * bound to it and added after it.
 */
#include "Classes/battle/GameScene2.h"

#include "Classes/battle/levels/Levels.h"
#include "Classes/ui/hud/PlayerStateMenu.h"
#include "engine/core/Log.h"

#include <array>

namespace vortland {
namespace {

// The unary plus turns each lambda into a plain function pointer, which gives the array a single
// element type.
template <class... Levels>
constexpr std::array kFactoriesOf{+[](int mode) -> BaseMap* { return Levels::createGame(mode); }...};

// A level's number is its place in this list, so reordering the classes renumbers the levels.
constexpr auto kCampaign = kFactoriesOf<Level0, Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9,
                                        Level10, Level11, Level12>;

} // namespace

GameScene2* GameScene2::playGame(int level, int mode) {
    return makeWith<GameScene2>(&GameScene2::initGame, level, mode);
}

bool GameScene2::initGame(int level, int mode) {
    if (level < 0 || level >= std::ssize(kCampaign)) {
        logProblem("there is no level {}", level);
        return false;
    }
    BaseMap* map = kCampaign[level](mode);
    if (!map) return false;
    PlayerStateMenu* hud = PlayerStateMenu::create();
    // The map must have its HUD before its battle starts.
    map->bindPlayerStateMenu(hud);
    hud->initGameOption(level, mode);
    add(map);
    add(hud);
    return true;
}

} // namespace vortland
