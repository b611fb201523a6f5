/*
 * Offers the first towers for an empty build site, one icon for each row of a constant table. The
 * preview callback puts up a picture of the tower with the range circle and the tower info, while
 * the act callback clears that info and sets a real tower on the site.
 */
#include "Classes/ui/rings/TowerPanleLayer.h"

#include "Classes/defence/Terrain.h"
#include "Classes/defence/towers/BaseTower.h"
#include "Classes/ui/hud/Circle.h"
#include "Classes/ui/hud/PlayerStateMenu.h"
#include "Classes/ui/rings/BuildIcons.h"

namespace vortland {
namespace {

struct Blueprint {
    TowerType type;
    // Signs handed to corner(): {-1, 1} is the upper left of the ring, {1, -1} the lower right.
    Point corner;
    float previewLift;
    std::string_view previewFrame;
};

constexpr Blueprint kBlueprints[] = {
    {kTowerArcher1, {-1, 1}, 25, "tower_preview_archer.png"},
    {kTowerArtillery1, {1, -1}, 25, "tower_preview_artillery.png"},
    {kTowerBarracks1, {1, 1}, 25, "tower_preview_barrack.png"},
    {kTowerMage1, {-1, -1}, 10, "tower_preview_mage.png"},
};

} // namespace

TowerPanleLayer::TowerPanleLayer(kq::Terrain* site) : myTerrain_(site), rangeCircle_(add(Circle::create(), -1)) {
    rangeCircle_->setVisible(false);
}

void TowerPanleLayer::addIcons() {
    for (const Blueprint& plan : kBlueprints) {
        // Both callbacks keep a reference to the table row, which stays valid because the table
        // has static storage.
        addOffer(BaseBuildIcon::createIcon(towerKind(plan.type).icon, priceOf(plan.type)),
                 corner(plan.corner.x, plan.corner.y),
                 {.preview = [this, &plan] { addTempTower(plan.type, plan.previewFrame, plan.previewLift); },
                  .act = [this, &plan] { addTower(plan.type); }});
    }
}

void TowerPanleLayer::addTempTower(TowerType type, std::string_view frame, float lift) {
    // Without this, previewing a second offer would leave the first picture standing under it.
    if (previewTower_) previewTower_->remove();
    previewTower_ = addAt(Sprite::fromFrame(frame), {0, lift});
    rangeCircle_->setVisible(true);
    hud().showTowerInfo(type);
}

void TowerPanleLayer::addTower(TowerType type) {
    hud().removeTowerInfo();
    myTerrain_->setTower(BaseTower::createTower(type));
    SoundManager::playTowerBuilding();
}

} // namespace vortland
