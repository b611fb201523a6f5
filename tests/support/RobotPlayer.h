// Plays a whole battle by touches, with the gold that it really has and without the backpack. It is an ordinary player
// who knows the level: it mixes all four lines, and never sells or changes its mind.
#pragma once

#include "tests/support/BattleHands.h"

namespace vortland {

struct Habits {
    /// What each site is meant to become, from the best site down and then over again.
    std::vector<TowerType> goals{kTowerCrossbow,    kTowerArchMage, kTowerTemplars,  kTowerEarthquake, kTowerCrossbow,
                                 kTowerNecromancer, kTowerTotem,    kTowerAssassins, kTowerArchMage,   kTowerMechs};
    std::size_t mostSites = 99;
    bool usesPowers = true;
    /// Calls the next wave as soon as the map is clear.
    bool hurries = true;
};

class RobotPlayer final {
public:
    /// Opens that battle.
    RobotPlayer(Stage& stage, int level, int mode, const Habits& habits = {});
    /// Takes over the battle that is on the stage.
    explicit RobotPlayer(Stage& stage, const Habits& habits = {});

    /// Plays to the end, and returns whether it won.
    bool play();
    /// Looks at the battle, does one thing or nothing, and lets a moment pass.
    void takeTurn();
    BattleHands& hands() { return hands_; }

private:
    struct Purchase {
        kq::Terrain* site;
        TowerType type;
        int turn; ///< Purchases are made in the order of this.
    };

    void prepare();
    void planPurchases();
    std::vector<kq::Terrain*> rankSites() const;
    std::optional<Point> rallyPointFor(const kq::Terrain& site) const;
    bool shop();
    bool castFireballs();
    bool sendReinforcements();

    BattleHands hands_;
    Habits habits_;
    /// By road: how many monsters the waves will send along it.
    std::vector<float> traffic_;
    std::vector<Purchase> shoppingList_;
    std::size_t bought_ = 0;
};

} // namespace vortland
