// What a player's hand can do in a battle, by real touches. Points are map points; the map is dragged as needed.
#pragma once

#include "Classes/battle/BaseMap.h"
#include "Classes/defence/Terrain.h"
#include "Classes/defence/towers/BaseTower.h"
#include "tests/support/Stage.h"

namespace vortland {

class BaseBuildIcon;
class PowerPortrait;

class BattleHands {
public:
    enum Power { kFireballs, kReinforcements };

    /// Takes over the battle that is on the stage.
    explicit BattleHands(Stage& stage);
    /// Loads what start-up would, chooses save slot 1 if none is chosen, and opens a battle without a transition.
    BattleHands(Stage& stage, int level, int mode);

    Stage& stage() const { return stage_; }
    BaseMap& map() const { return *map_; }
    const std::vector<kq::Terrain*>& sites() const { return sites_; }
    /// Null when the level has no site with that id.
    kq::Terrain* site(int id) const;
    bool isWon() const;
    bool isLost() const;
    bool isOver() const { return isWon() || isLost(); }

    /// Pages through the intro comic, if it is showing.
    void readComic();
    void bringIntoView(Point point);
    void tapMap(Point point);
    /// Taps a wave flag twice, if one is showing.
    void callWave();

    /// Taps a site and waits for its ring to open. Null when none does.
    Node* openRing(const kq::Terrain& site);
    /// Null when the ring does not offer that type.
    static BaseBuildIcon* iconFor(const Node& ring, TowerType type);
    static BaseBuildIcon* sellIconOf(const Node& ring);

    /// The types through which a site grows into that one, ending with it.
    static std::vector<TowerType> stepsTo(TowerType type);

    // Each of these returns whether it worked, and leaves no ring open.
    /// Builds a tower of that type, or grows the one on the site into it.
    bool buy(const kq::Terrain& site, TowerType type);
    bool sell(const kq::Terrain& site);
    bool rally(const kq::Terrain& site, Point point);

    PowerPortrait& portrait(Power power) const { return *powers_[power]; }
    bool isReady(Power power) const;
    void cast(Power power, Point point);
    /// Opens the backpack and taps an item, 0 to 5.
    void useItem(int item);

private:
    void takeOver();
    bool chooseTwice(const kq::Terrain& site, const std::function<BaseBuildIcon*(const Node&)>& findIcon);
    void closeRings();

    Stage& stage_;
    Ref<BaseMap> map_;
    std::vector<kq::Terrain*> sites_;
    std::vector<PowerPortrait*> powers_;
};

} // namespace vortland
