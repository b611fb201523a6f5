#pragma once

#include "Classes/defence/RingSlot.h"
#include "engine/scene/Sprite.h"

namespace vortland {

class BaseTower;

namespace kq {

/// A build site. Its tag is its id. It is the parent of its tower and of all that the tower shoots, so their
/// positions are measured from it.
class Terrain final : public Sprite {
public:
    /// `kind` is the landscape: 1 desert, 2 jungle, 3 cavern.
    static Terrain* createTerrain(int kind) { return make<Terrain>(kind); }
    explicit Terrain(int kind);

    /// Null while the site is empty.
    BaseTower* tower() const { return tower_; }
    /// The tower that stood here must take itself away.
    void setTower(BaseTower* tower);
    void smokeEffect();

private:
    void onTouchEnded(const Touch& touch);

    Sprite* siteSprite_;
    BaseTower* tower_ = nullptr;
    RingSlot ring_;
};

} // namespace kq
} // namespace vortland
