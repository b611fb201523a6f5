#pragma once

#include "Classes/defence/Combat.h"
#include "Classes/defence/soldiers/BaseSoldier.h"

namespace vortland {

/// The mechs tower's walking machine, a child of the build site. It holds no monster and cannot be hurt: it bombs
/// what is near it, sends missiles after what is far from the site, and drops oil when it is crowded.
class Mecha final : public BaseSoldier {
public:
    static Mecha* create() { return make<Mecha>(); }
    Mecha();

    /// It holds its fire until it has arrived.
    void runToLocation(Point location) override;

private:
    void openFireIn(float seconds);
    void bombMonster();
    Pick checkNearestMonster() const;
    /// Returns whether the monster is on the left.
    bool face(const BaseMonster& monster);
    void throwBomb(const BaseMonster& target);
    BaseMonster* checkFarestMonster() const;
    void shootMissiles(BaseMonster& target);
    void shitting();
    void addShit();
    void shitCD() { shitReady_ = true; }

    Sprite* shittingSprite_;
    Timer attackTimer_;
    bool shitReady_ = true;
};

} // namespace vortland
