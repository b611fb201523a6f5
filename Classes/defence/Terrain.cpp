/*
 * Draws an empty build site, offers the tower ring on a tap, and gives way to a tower. One touch
 * handler both opens and closes the ring. Setting a tower hides the site's picture and makes the
 * tower its child; setting null shows the picture again.
 */
#include "Classes/defence/Terrain.h"

#include "Classes/defence/towers/BaseTower.h"
#include "Classes/ui/rings/TowerPanleLayer.h"
#include "engine/motion/Actions.h"

namespace vortland::kq {
namespace {

std::string_view siteFrame(int kind) {
    switch (kind) {
    case 2: return "build_terrain_0005.png";
    case 3: return "build_terrain_0006.png";
    default: return "build_terrain_0004.png";
    }
}

} // namespace

Terrain::Terrain(int kind) : siteSprite_(add(Sprite::fromFrame(siteFrame(kind)))) {
    siteSprite_->listenToTouches({.ended = [this](const Touch& touch) { onTouchEnded(touch); }});
}

// Every site hears the end of every tap, which is how a tap elsewhere closes its ring.
void Terrain::onTouchEnded(const Touch& touch) {
    // A second tap on the site while its ring is open takes the other branch, so it closes the
    // ring.
    if (!tower_ && !ring_.isUpdateMenuShown() && siteSprite_->containsWorldPoint(touch.location)) {
        ring_.showUpdateMenu(TowerPanleLayer::create(this), *this, tag());
    } else {
        ring_.hideUpdateMenu();
    }
}

void Terrain::setTower(BaseTower* tower) {
    tower_ = tower;
    siteSprite_->setVisible(!tower);
    if (!tower) return;
    tower->setTag(tag());
    tower->setMyTerrain(this);
    addAt(tower, {0, tower->getTowerType() == kTowerMechs ? 30.0f : 20.0f});
}

void Terrain::smokeEffect() {
    add(Sprite::fromFrame("effect_sellSmoke_0001.png"), BaseTower::kSmokeZ)
        ->run(sequence(animate("sell_smoke"), removeSelf()));
}

} // namespace vortland::kq
