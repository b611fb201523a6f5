#pragma once

#include "Classes/battle/monsters/Bosses.h"
#include "Classes/ui/hud/WaveFlag.h"
#include "tests/support/BattleHands.h"

namespace vortland {

/// A real battle in which no wave ever comes and gold is plentiful, so that a test can set up its own fight.
/// The default level has every tower unlocked.
struct Skirmish {
    static constexpr int kPurse = 100'000;

    explicit Skirmish(int level = 4, const StageSetup& setup = {}) : stage(setup), hands(stage, level, 0) {
        hands.readComic();
        for (WaveFlag* flag : stage.all<WaveFlag>()) flag->cancelTimers();
        game.gold = kPurse;
    }

    /// `count` points, `step` apart.
    static Path line(Point start, Point step, int count) {
        Path path;
        for (int i = 0; i < count; ++i) path.push_back(start + step * static_cast<float>(i));
        return path;
    }

    template <class Kind>
    Kind* enter(Kind* monster) {
        monster->enterBattle(map);
        return monster;
    }

    /// A monster that walks to the right for 1,000 points.
    template <class Kind>
    Kind* walker(Point start) {
        return enter(Kind::createMonster(line(start, {10, 0}, 101)));
    }

    /// A monster that is slowed to a standstill for good, and otherwise behaves as ever.
    template <class Kind>
    Kind* stander(Point place) {
        Kind* monster = walker<Kind>(place);
        monster->slowRunSpeed(1e6f, monster->getRunSpeed());
        monster->restartWalking();
        return monster;
    }

    /// Builds and grows a tower by touches. Null when a ring refuses.
    BaseTower* build(const kq::Terrain& where, TowerType type) {
        for (const TowerType step : BattleHands::stepsTo(type)) {
            if (!hands.buy(where, step)) return nullptr;
        }
        return where.tower();
    }
    BaseTower* build(TowerType type) { return build(site, type); }

    Stage stage;
    BattleHands hands;
    GameManager& game = *GameManager::getInstance();
    BaseMap& map = hands.map();
    /// On the default level, it has no close neighbour.
    kq::Terrain& site = *hands.site(4);
};

} // namespace vortland
