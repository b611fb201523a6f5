// The twenty-four ordinary monsters.
#pragma once

#include "Classes/battle/monsters/BaseMonster.h"

namespace vortland {

/// Gives the class `Self` its row of the table of kinds and its factory.
template <class Self, MonsterName kName, class Base = BaseMonster>
class MonsterOf : public Base {
public:
    /// It starts on the path's point at `index`.
    static Self* createMonster(Path path, int index = 0) {
        return makeWith<Self>(&MonsterOf::setOut, std::move(path), index);
    }

    MonsterOf() : Base(kName) {}
};

class Thug final : public MonsterOf<Thug, kThug> {};
class Raider final : public MonsterOf<Raider, kRaider> {};
class Wolf final : public MonsterOf<Wolf, kWolf> {};
class Scorpion final : public MonsterOf<Scorpion, kScorpion> {};
class Munra final : public MonsterOf<Munra, kMunra> {};
class Executioner final : public MonsterOf<Executioner, kExecutioner> {};

class Canibal final : public MonsterOf<Canibal, kCanibal> {};
class Gorilla final : public MonsterOf<Gorilla, kGorilla> {};
class Hunter final : public MonsterOf<Hunter, kHunter> {};
class Priest final : public MonsterOf<Priest, kPriest> {};
class Shaman final : public MonsterOf<Shaman, kShaman> {};
class Shield final : public MonsterOf<Shield, kShield> {};
class WingRider final : public MonsterOf<WingRider, kWingRider> {};

class Blazefang final : public MonsterOf<Blazefang, kBlazefang> {};
class Broodguard final : public MonsterOf<Broodguard, kBroodguard> {};
class Elite final : public MonsterOf<Elite, kElite> {};
class Myrmidon final : public MonsterOf<Myrmidon, kMyrmidon> {};
class Nightscale final : public MonsterOf<Nightscale, kNightscale> {};
class Quetzal final : public MonsterOf<Quetzal, kQuetzal> {};

/// Wasps freeze in mid-air.
class Wasp : public BaseMonster {
public:
    using BaseMonster::BaseMonster;

private:
    IceArt iceArt() const override {
        return {"freeze_creepFlying_0009.png", "freeze_creepFlying", "refreeze_creepFlying"};
    }
};

class WaspHornet final : public MonsterOf<WaspHornet, kWasp, Wasp> {};
class WaspQueen final : public MonsterOf<WaspQueen, kWaspQueen, Wasp> {};

/// Travels under the sand, out of the towers' sight, and surfaces only to fight a soldier.
class Tremor final : public MonsterOf<Tremor, kTremor> {
private:
    void init() override;
    void showState(MonsterState state) override;
};

/// Leaves a Fallen behind, however it dies.
class Immortal final : public MonsterOf<Immortal, kImmortal> {
private:
    void showDeath(Ending ending) override;
};

class Fallen final : public MonsterOf<Fallen, kFallen> {
public:
    using MonsterOf::createMonster;
    /// It rises at `position`, where nobody may attack it, and then walks on from the path's point at `index`.
    static Fallen* createMonster(Path path, Point position, int index);

private:
    void birth(Point position);
};

} // namespace vortland
