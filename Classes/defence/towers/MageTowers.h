#pragma once

#include "Classes/defence/towers/BaseTower.h"

namespace vortland {

class Bullet;
class DeathKnight;

/// A mage on top of a tower casts bolts, which ignore armour.
class BaseMageTower : public BaseTower {
public:
    using BaseTower::BaseTower;

protected:
    virtual Bullet* MageTowerBullet() const;

    /// Adds the body with its mage.
    void man(std::string_view bodyFrame, std::string_view shooterFrame);
    /// Sends a new bolt from the mage's hand, with the tower's damage.
    void cast(Point aim, float flightTime);

    Sprite* shooter_ = nullptr;

private:
    void initTower() override;
    void shoot();

    Sprite* body_ = nullptr;
    Ref<Animation> shine_;
};

class SimpleMageTowerlvl1 final : public TowerOf<SimpleMageTowerlvl1, kTowerMage1, BaseMageTower> {};
class SimpleMageTowerlvl2 final : public TowerOf<SimpleMageTowerlvl2, kTowerMage2, BaseMageTower> {};
class SimpleMageTowerlvl3 final : public TowerOf<SimpleMageTowerlvl3, kTowerMage3, BaseMageTower> {};

/// Charges up to three heavy bolts while it has nothing to shoot at, and sends twisters after its target.
class ArchMageTower final : public TowerOf<ArchMageTower, kTowerArchMage, BaseMageTower> {
public:
    void sellTower() override;

private:
    void initTower() override;
    Bullet* MageTowerBullet() const override;
    void Attack();
    void buildDelayBullet();
    void AtTwister();

    std::vector<Ref<Bullet>> chargedBolts_;
    /// The target of the latest shot.
    Weak<BaseMonster> nearestMonster_;
};

/// Keeps a death knight on the road, and its bolts raise skeletons.
class NecromancerTower final : public TowerOf<NecromancerTower, kTowerNecromancer, BaseMageTower> {
public:
    bool hasRallyPoint() const override { return true; }
    void setRallyPoint(Point mapPoint) override;

private:
    void initTower() override;
    Bullet* MageTowerBullet() const override;
    void Attack();
    void cureSoldiers();

    DeathKnight* deathKnight_ = nullptr;
    Sprite* glow_ = nullptr;
};

} // namespace vortland
