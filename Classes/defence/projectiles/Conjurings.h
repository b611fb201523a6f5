// What the totem tower and the arch-mage conjure up on the road. Points are measured from the build site.
#pragma once

#include "Classes/defence/projectiles/Bullet.h"

namespace vortland {

class BaseMonster;

/// Rises, and then hurts all that towers can see around it.
class RedTotem final : public Bullet {
public:
    static RedTotem* createRedTotem(Point point) { return make<RedTotem>(point); }
    explicit RedTotem(Point point);

private:
    void boom();
};

/// Slows the monsters on the ground around it as it appears.
class VioletTotem final : public Bullet {
public:
    static VioletTotem* createVioletTotem(Point point) { return make<VioletTotem>(point); }
    explicit VioletTotem(Point point);

private:
    void boom();
};

/// A short-lived whirlwind that follows the monster nearest to its build site and grazes all that it touches.
class Twister final : public Bullet {
public:
    static Twister* create() { return make<Twister>(); }
    Twister();

    void round();

private:
    void attackMon();
    void hitMon();
    const BaseMonster* checkNearestMonster() const;
    void move();
    void removeTwisterAction();
};

} // namespace vortland
