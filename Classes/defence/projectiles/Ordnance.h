// What the earthquake tower and the mecha let loose.
#pragma once

#include "Classes/defence/projectiles/Bullet.h"

namespace vortland {

class BaseMonster;

/// A child of the map. It comes up under the earliest-spawned monster on the ground, wherever that is.
class Drill final : public Bullet {
public:
    static Drill* create() { return make<Drill>(); }
    Drill();

    void shoot() override;

private:
    void DrillMonster();

    Weak<BaseMonster> targetMonster_;
};

/// Harmless; it glows under its tower at each shoot().
class Lava final : public Bullet {
public:
    static Lava* create() { return make<Lava>(); }
    Lava();

    void shoot() override;
};

/// Harmless; a ring of dust rises round its tower at each shoot().
class EarthquakeSmoke final : public Bullet {
public:
    static EarthquakeSmoke* create() { return make<EarthquakeSmoke>(); }
    EarthquakeSmoke();

    void shoot() override;
};

/// Never misses a target that is still alive when it arrives.
class Missile final : public Bullet {
public:
    static Missile* create() { return make<Missile>(); }
    Missile();

    using Bullet::shoot;
    /// Flies from where it has been placed. It leaves a nearly dead target for a healthier monster, if there is one.
    void shoot(BaseMonster& target);

private:
    void removeBullet() override;

    Weak<BaseMonster> targetMonster_;
};

/// An oil slick, which slows the monsters around it as it lands.
class Shit final : public Bullet {
public:
    static Shit* create() { return make<Shit>(); }
    Shit() : Bullet("Mecha_Shit.png") {}

    void shoot() override;
};

} // namespace vortland
