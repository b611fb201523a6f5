// The two bosses and the minions that they call.
#pragma once

#include "Classes/battle/monsters/Monsters.h"

namespace vortland {

/// Dies the same bloodless death, whatever killed it.
class Minion : public BaseMonster {
public:
    using BaseMonster::BaseMonster;

private:
    void showDeath(Ending) override { vanish(); }
};

class Efreeti final : public MonsterOf<Efreeti, kEfreeti, Minion> {
public:
    /// It starts some way ahead of its master, who is at `index`.
    static Efreeti* createMonster(Path path, int index);
};

class CanibalOffspring final : public MonsterOf<CanibalOffspring, kCanibalOffspring, Minion> {};

/// Cannot be frozen, and three times in its life calls minions onto the level's other paths.
class Boss : public BaseMonster {
public:
    using BaseMonster::BaseMonster;

    void frozen() override {}

protected:
    static constexpr int kSkillUses = 3;

    void setOutAmong(Path path, Roads allPaths);
    /// One minion for every path but the first of each road.
    void addSons();
    virtual BaseMonster* createSon(const Path& path) const = 0;
    void showDeath(Ending ending) override;

    Roads allPaths_;
};

class Boss_Efreeti final : public Boss {
public:
    static Boss_Efreeti* createMonster(Path path, Roads allPaths);

    Boss_Efreeti() : Boss(kBossEfreeti) {}

private:
    void init() override;
    BaseMonster* createSon(const Path& path) const override { return Efreeti::createMonster(path, pointIndex()); }
    void skill();
    static void laugh();
};

/// Leaps out of reach onto the altar, drums up four packs of minions, and lands further down the road.
class Boss_Canibal final : public Boss {
public:
    static Boss_Canibal* createMonster(Path path, Roads allPaths);

    Boss_Canibal() : Boss(kBossCanibal) {}

private:
    void init() override;
    BaseMonster* createSon(const Path& path) const override {
        return CanibalOffspring::createMonster(path, pointIndex());
    }
    void showDeath(Ending ending) override;
    void chooseLanding();
    void beforeSkill();
    void skill();
    void afterSkill();
    void changePositionLeft();
    void changePositionRight();

    Point landingPoint_;
    int skillCount_ = 0;
};

} // namespace vortland
