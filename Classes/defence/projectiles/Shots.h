// The ordinary shots of the towers. Each strikes whatever is there when its flight ends, not what it was aimed at.
#pragma once

#include "Classes/defence/Combat.h"
#include "Classes/defence/projectiles/Bullet.h"

namespace vortland {

struct ShotKind {
    std::string_view frame;
    MonsterTest canHit;
    bool meetsArmor = false;
    bool drawsBlood = true;
    /// How it looks stuck in the ground. Without this, a miss leaves nothing.
    std::string_view missFrame;
};

/// Strikes the first monster whose body meets its box.
class Shot : public Bullet {
public:
    explicit Shot(const ShotKind& kind) : Bullet(kind.frame), kind_(kind) {}

protected:
    virtual void onKill(const BaseMonster&) {}

private:
    void removeBullet() override;

    ShotKind kind_;
};

class Arrow final : public Shot {
public:
    static Arrow* create() { return make<Arrow>(); }
    Arrow() : Shot({.frame = "arrow.png", .canHit = isOnGround, .meetsArmor = true, .missFrame = "decal_arrow.png"}) {}

    /// An arrow is drawn pointing left, for lobbing. This makes it point right, like the bolts.
    void turnRound() { bulletSprite_->setFlippedX(true); }
    void shoot() override;
};

class TotemAxe final : public Shot {
public:
    static TotemAxe* create() { return make<TotemAxe>(); }
    TotemAxe() : Shot({.frame = "TotemAxe_0001.png", .canHit = isInSight, .missFrame = "TotemAxe_0002.png"}) {}
};

class MageBolt final : public Shot {
public:
    static MageBolt* create() { return make<MageBolt>(); }
    MageBolt() : Shot({.frame = "magebolt_0001.png", .canHit = isInSight}) {}
};

/// What it kills rises as a skeleton on the player's side.
class NecrBolt final : public Shot {
public:
    static NecrBolt* create() { return make<NecrBolt>(); }
    NecrBolt() : Shot({.frame = "necromancer_bolt_0001.png", .canHit = isInSight}) {}

private:
    void onKill(const BaseMonster& victim) override;
};

class ArchMageBolt final : public Shot {
public:
    static ArchMageBolt* create() { return make<ArchMageBolt>(); }
    ArchMageBolt();
};

/// Strikes every monster on the ground near where it lands.
class Bomb final : public Bullet {
public:
    static constexpr int kMechaType = 4;

    /// Types 1 to 3 are the artillery's levels.
    static Bomb* createBombWithType(int type);
    using Bullet::Bullet;

private:
    void removeBullet() override;
};

/// The blow of everything that goes off with a bang, which is heard once for each monster that it hits.
void blast(BaseMonster& monster, float damage);

} // namespace vortland
