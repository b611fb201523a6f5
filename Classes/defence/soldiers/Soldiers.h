#pragma once

#include "Classes/defence/soldiers/BaseSoldier.h"

namespace vortland {

/// Runs out of its tower to its location.
class BarrackSoldier final : public BaseSoldier {
public:
    /// `level` is 1 to 3.
    static BarrackSoldier* createSoldier(Point location, int level) { return make<BarrackSoldier>(location, level); }
    BarrackSoldier(Point location, int level);

    /// A promoted soldier is stronger than a recruit of the same level.
    void updateSoldier(int level);
};

/// A soldier of a barracks' branch, who earns gold with every strike. It waits for cheakState() to start.
class Veteran : public BaseSoldier {
public:
    Veteran(const SoldierKind& kind, Point location, float inheritedFightInterval)
        : BaseSoldier(kind, location), inheritedFightInterval_(inheritedFightInterval) {}

    void cheakState() { BaseSoldier::cheakState(inheritedFightInterval_); }

protected:
    /// The strike with that number, counted from 0 over the soldier's life.
    virtual Strike strikeNumber(int count) = 0;
    Strike specialStrike() const;

private:
    Strike nextStrike() final;

    float inheritedFightInterval_;
    int strikeCount_ = 0;
};

/// Strikes, dodges and stabs in turn, and the monster never turns to face it.
class Assassin final : public Veteran {
public:
    static Assassin* createAssassin(Point location) { return make<Assassin>(location); }
    explicit Assassin(Point location);

private:
    Strike strikeNumber(int count) override;
};

/// Of every five strikes, two are heavy and one heals it instead.
class Templar final : public Veteran {
public:
    static Templar* createTemplar(Point location) { return make<Templar>(location); }
    explicit Templar(Point location);

private:
    Strike strikeNumber(int count) override;
};

class Skeleton final : public BaseSoldier {
public:
    static Skeleton* createSkeleton(Point location) { return make<Skeleton>(location); }
    explicit Skeleton(Point location);
};

class DeathKnight final : public BaseSoldier {
public:
    static DeathKnight* createDeathKnight(Point location) { return make<DeathKnight>(location); }
    explicit DeathKnight(Point location);
};

class ReinforceSoldier1 final : public BaseSoldier {
public:
    static ReinforceSoldier1* createReinforceSoldier(Point location) { return make<ReinforceSoldier1>(location); }
    explicit ReinforceSoldier1(Point location);
};

class ReinforceSoldier2 final : public BaseSoldier {
public:
    static ReinforceSoldier2* createReinforceSoldier(Point location) { return make<ReinforceSoldier2>(location); }
    explicit ReinforceSoldier2(Point location);
};

} // namespace vortland
