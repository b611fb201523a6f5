#pragma once

#include "Classes/defence/towers/BaseTower.h"

namespace vortland {

class BaseSoldier;

/// Keeps three soldiers on the road. Unlike the other lines, one object serves through all five stages.
class BaseBarracksTower : public BaseTower {
public:
    static BaseBarracksTower* create() { return make<BaseBarracksTower>(kTowerBarracks1); }
    using BaseTower::BaseTower;

    bool hasRallyPoint() const override { return true; }
    void setRallyPoint(Point mapPoint) override;

private:
    void initTower() override;
    void growInto(TowerType type) override;
    bool hasBranched() const { return gradeOf(getTowerType()) == Grade::branch; }
    void showStage();
    void openDoor();
    /// Adds a soldier of the present stage and starts him off, from the tower or from his predecessor's place.
    BaseSoldier* enlist(Point location, BaseSoldier* predecessor = nullptr);
    void cureSoldiers();

    Sprite* building_ = nullptr;
    Sprite* door_ = nullptr;
    /// Living or dead, they are all children of the tower.
    std::vector<BaseSoldier*> soldiers_;
};

} // namespace vortland
