// What the player aims by hand. A spell's parent lies at the map's origin, so its points are map points.
#pragma once

#include "Classes/defence/projectiles/Bullet.h"

namespace vortland {

/// A puff of a fireball's trail.
class Smoke final : public Bullet {
public:
    static Smoke* create() { return make<Smoke>(); }

    void fadeSmoke(Animation* animation);
};

class FireBall final : public Bullet {
public:
    static FireBall* create() { return make<FireBall>(); }
    FireBall();

    using Bullet::shoot;
    /// It appears at `point` and falls straight down from there.
    void shoot(Point point);

private:
    void round();
    void smoke();
    void removeBullet() override;

    Ref<Animation> puff_;
};

/// Hops and spins on the spot, goes off, and only then does its work. It spares neither flyers nor burrowers.
class Grenade : public Bullet {
public:
    Grenade(std::string_view frame, std::string_view burst) : Bullet(frame), burst_(burst) {}

    using Bullet::shoot;
    void shoot(Point point);

private:
    std::string_view burst_;
};

class Dynamite final : public Grenade {
public:
    static Dynamite* create() { return make<Dynamite>(); }
    Dynamite() : Grenade("dynamite.png", "bomb") {}

private:
    void removeBullet() override;
};

class Freeze final : public Grenade {
public:
    static Freeze* create() { return make<Freeze>(); }
    Freeze() : Grenade("small_freeze_bomb.png", "freeze_explosion") {}

private:
    void removeBullet() override;
};

} // namespace vortland
