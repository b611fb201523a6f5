#pragma once

#include "Classes/defence/towers/BaseBarracksTower.h"

namespace vortland {

class Bullet;
class Mecha;

/// Lobs a bomb at where a monster on the ground stood.
class BaseArtilleryTower : public BaseTower {
public:
    using BaseTower::BaseTower;

private:
    /// The art's layers, from back to front.
    enum Layer { kTowerBase, kLeftShooter, kRightShooter, kBarrel, kSmoke, kCharge, kFront, kLayerCount };

    /// One layer's part in a movement of the whole crew.
    struct Motion {
        Layer layer;
        Ref<Animation> animation;
    };

    void initTower() override;
    void shoot();
    void fire(Point aim);
    void fireAnimation() { play(firing_); }
    void filledAnimation() { play(reloading_); }
    void play(const std::vector<Motion>& motions);

    std::array<Sprite*, kLayerCount> layers_{};
    std::vector<Motion> firing_;
    std::vector<Motion> reloading_;
};

class SimpleArtilleryTowerlvl1 final : public TowerOf<SimpleArtilleryTowerlvl1, kTowerArtillery1, BaseArtilleryTower> {
};
class SimpleArtilleryTowerlvl2 final : public TowerOf<SimpleArtilleryTowerlvl2, kTowerArtillery2, BaseArtilleryTower> {
};
class SimpleArtilleryTowerlvl3 final : public TowerOf<SimpleArtilleryTowerlvl3, kTowerArtillery3, BaseArtilleryTower> {
};

/// Hurts and slows everything on the ground around it. With nothing in range, it sends a drill across the map.
class EarthquakeTower final : public TowerOf<EarthquakeTower, kTowerEarthquake, BaseTower> {
private:
    std::string_view plateFrame() const override { return "terrain_specials_0004.png"; }
    void initTower() override;
    void shoot();
    void quake();
    void drill();
    void attackMonsters(int damage);

    Sprite* operator_ = nullptr;
    Sprite* glow_ = nullptr;
    Sprite* hitDecal_ = nullptr;
    Sprite* lights_ = nullptr;
    Bullet* smoke_ = nullptr;
    Bullet* lava_ = nullptr;
    int quakeCount_ = 0;
};

/// A barracks with one walking machine in place of soldiers, which it first has to assemble.
class MechsTower final : public TowerOf<MechsTower, kTowerMechs, BaseBarracksTower> {
public:
    void sellTower() override;
    void setRallyPoint(Point mapPoint) override;

private:
    std::string_view plateFrame() const override { return lineOf(kTowerBarracks1).plateFrame; }
    void announce() const override { SoundManager::playMechLoading(); }
    void initTower() override;
    void initMech();
    void playReadySound() const { BaseTower::announce(); }

    /// Null during the assembly.
    Mecha* mecha_ = nullptr;
};

} // namespace vortland
