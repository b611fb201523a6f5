/*
 * Builds the ring of icons around a standing tower. createFor() picks a class by the tower's grade
 * and rally point, and that class's addIcons() puts the ring together from the shared offer
 * functions of the base. Each offer pairs a preview with an act that works on the tower. The rings
 * without a flag also draw range circles, so the previews have to cope with rings that have none.
 */
#include "Classes/ui/rings/TowerRings.h"

#include "Classes/battle/BaseMap.h"
#include "Classes/defence/towers/BaseTower.h"
#include "Classes/ui/MenuParts.h"
#include "Classes/ui/hud/Circle.h"
#include "Classes/ui/hud/PlayerStateMenu.h"
#include "Classes/ui/hud/TouchLayer.h"
#include "Classes/ui/rings/BuildIcons.h"

namespace vortland {
namespace {

/// How much more range the previews promise.
constexpr float kUpgradeGrowth = 20;
constexpr float kBranchGrowth = 40;

// Both classes must derive from TowerRing and be constructible from a tower pointer.
template <class Plain, class WithFlag>
TowerRing* plainOrWithFlag(BaseTower& tower) {
    if (tower.hasRallyPoint()) return make<WithFlag>(&tower);
    return make<Plain>(&tower);
}

} // namespace

// Grades other than third and branch fall to the default, a single upgrade to the next level.
TowerRing* TowerRing::createFor(BaseTower& tower) {
    switch (gradeOf(tower.getTowerType())) {
    case Grade::branch: return plainOrWithFlag<SimplePanleLayer, SimplePanleLayerWithFlag>(tower);
    case Grade::third: return plainOrWithFlag<UpdatePanleLayer2, UpdatePanleLayer2WithFlag>(tower);
    default: return plainOrWithFlag<UpdatePanleLayer, UpdatePanleLayerWithFlag>(tower);
    }
}

// The type is copied here, so type() keeps naming the level the ring was opened for.
TowerRing::TowerRing(BaseTower* tower) : tower_(tower), type_(tower->getTowerType()) {}

// Both circles lie at -1, beneath the icons. With a scope of 150 and a growth of 20 the hidden one
// has 170.
void TowerRing::addRanges(float growth) {
    add(Circle::create(tower_->getScope()), -1);
    nextRangeCircle_ = add(Circle::create(tower_->getScope() + growth), -1);
    showNextRange(false);
}

void TowerRing::showNextRange(bool shown) {
    // Rings with a rally flag don't call addRanges(), so the pointer is still null there and the
    // call does nothing.
    if (nextRangeCircle_) nextRangeCircle_->setVisible(shown);
}

void TowerRing::offerGrowth(TowerType grown, Point position, Point lockPosition, void (BaseTower::*grow)()) {
    // A locked tower gets a bare picture without callbacks, so there is nothing to select or pay
    // for.
    if (!isUnlocked(grown, GameManager::getInstance()->currentLevel)) {
        addPicture(*this, "main_icons_0014.png", lockPosition);
        return;
    }
    const auto preview = [this, grown] {
        hud().showTowerInfo(grown);
        showNextRange(true);
    };
    const auto act = [this, grown, grow] {
        if (gradeOf(grown) != Grade::branch) hud().removeTowerInfo();
        SoundManager::playTowerUpdate();
        (tower_.get()->*grow)();
    };
    addOffer(BaseBuildIcon::createIcon(towerKind(grown).icon, tower_->getUpdateMoney()), position, {preview, act});
}

void TowerRing::offerUpgrade() {
    offerGrowth(nextLevelOf(type_), top(), top(), &BaseTower::updateTower);
}

// The first branch goes to the upper right and runs update1(), the second to the upper left and
// runs update2(). The pairing of branch and method must stay, since the preview shows the type
// while the method does the growing.
void TowerRing::offerBranches(std::optional<Point> locksAt) {
    const auto [first, second] = lineOf(type_).branches;
    offerGrowth(first, corner(1, 1), locksAt.value_or(corner(1, 1)), &BaseTower::update1);
    offerGrowth(second, corner(-1, 1), locksAt.value_or(corner(-1, 1)), &BaseTower::update2);
}

void TowerRing::offerSale(std::function<void()> preview) {
    const auto select = [this, preview = std::move(preview)] {
        // Hides the larger circle that an upgrade preview may have left on.
        showNextRange(false);
        if (preview) preview();
    };
    const auto sell = [this] {
        SoundManager::playTowerSell();
        // The refund is half of getBuildMoney(), read before sellTower() takes the tower away.
        GameManager::getInstance()->gold += tower_->getBuildMoney() / 2;
        tower_->sellTower();
    };
    addOffer(SellIcon::create(), -top(), {select, sell});
}

void TowerRing::offerRallyFlag(std::optional<Point> position) {
    Sprite* rallyIcon = addPicture(*this, "sub_icons_0001.png");
    // The default place is right of the centre and below it. A ring of 160 by 160 and an icon 40
    // wide give (40 + 20, -50).
    rallyIcon->setPosition(position.value_or(ringSize().at(0.25f, -1 / 3.2f) + rallyIcon->size().at(0.5f, 0)));
    makePressable(*rallyIcon, {.swallows = true, .clicks = false, .action = [this] { onRallyIconTouchEnded(); }});
}

void TowerRing::onRallyIconTouchEnded() {
    // The map is looked up from this ring, so the lookup has to come before remove().
    if (!isUsed()) BaseMap::around(*this).touchLayer->setRallyFlagTouchShield(tower_);
    remove();
}

void UpdatePanleLayer::addIcons() {
    addRanges(kUpgradeGrowth);
    offerUpgrade();
    offerSale([this] { hud().removeTowerInfo(); });
}

void UpdatePanleLayer2::addIcons() {
    addRanges(kBranchGrowth);
    offerBranches();
    offerSale();
}

void SimplePanleLayer::addIcons() {
    // With no growth both circles are equal, and the second stays hidden because no upgrade is
    // offered.
    addRanges(0);
    offerSale();
}

void UpdatePanleLayerWithFlag::addIcons() {
    offerUpgrade();
    offerSale([this] { hud().showTowerInfo(nextLevelOf(type())); });
    offerRallyFlag();
}

void UpdatePanleLayer2WithFlag::addIcons() {
    // Both locks share the top, so two locked branches look like a single lock.
    offerBranches(top());
    offerSale();
    offerRallyFlag(ringSize().at(0.25f, -1 / 3.0f) + Point{15, 5});
}

void SimplePanleLayerWithFlag::addIcons() {
    offerSale();
    offerRallyFlag();
}

} // namespace vortland
