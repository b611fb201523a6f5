#pragma once

#include "Classes/defence/towers/BaseTower.h"

namespace vortland {

class Bullet;

/// Two shooters on top of a tower take turns.
class BaseArrowTower : public BaseTower {
public:
    using BaseTower::BaseTower;

protected:
    /// A shooter's animations for a target above and below the tower's top.
    struct Poses {
        Ref<Animation> up;
        Ref<Animation> down;

        static Poses named(std::string_view up, std::string_view down);
    };

    void initTower() override;
    virtual Bullet* ArrowTowerBullet() const;
    virtual void shoot();

    /// Adds the body with its shooters, `perch` above its centre, and starts them shooting.
    void man(std::string_view bodyFrame, std::string_view shooterFrame, float perch, Poses poses);
    /// The shooter whose turn it is faces `aim` and plays a pose. Returns where his shot starts.
    Point takeTurn(Point aim, const Poses& poses);
    /// Takes a turn and puts a new projectile, with the tower's damage, into the shooter's hands.
    Bullet* nock(Point aim);
    void playTwang() const;

private:
    std::array<Sprite*, 2> shooters_{};
    bool isRightsTurn_ = false;
    Poses poses_;
};

class SimpleArrowTowerlvl1 final : public TowerOf<SimpleArrowTowerlvl1, kTowerArcher1, BaseArrowTower> {};
class SimpleArrowTowerlvl2 final : public TowerOf<SimpleArrowTowerlvl2, kTowerArcher2, BaseArrowTower> {};
class SimpleArrowTowerlvl3 final : public TowerOf<SimpleArrowTowerlvl3, kTowerArcher3, BaseArrowTower> {};

/// Shoots straight, and every third shot is a volley that strikes at once and through armour.
class CossbowHunterTower final : public TowerOf<CossbowHunterTower, kTowerCrossbow, BaseArrowTower> {
private:
    void initTower() override;
    Bullet* ArrowTowerBullet() const override;
    void shoot() override;

    Poses volleyPoses_;
    int shotCount_ = 0;
};

/// Throws axes, and now and then a pair of totems. A great crowd makes it hesitate.
class TotemTower final : public TowerOf<TotemTower, kTowerTotem, BaseArrowTower> {
private:
    void initTower() override;
    Bullet* ArrowTowerBullet() const override;
    void shoot() override;
    void TotemCD() { areTotemsReady_ = true; }

    bool areTotemsReady_ = true;
};

} // namespace vortland
