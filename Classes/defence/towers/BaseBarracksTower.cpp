/*
 * Keeps a squad of three soldiers at strength for as long as the tower stands. initTower() fills
 * soldiers_ through enlist(), a timer rests the squad and replaces its dead, and growInto()
 * promotes or exchanges the members when the tower changes kind. Each replacement takes over its
 * predecessor's slot, so the slots stay filled and their order keeps matching the offset tables.
 */
#include "Classes/defence/towers/BaseBarracksTower.h"

#include "Classes/defence/Terrain.h"
#include "Classes/defence/soldiers/Soldiers.h"
#include "engine/core/Text.h"
#include "engine/motion/Actions.h"

namespace vortland {
namespace {

/// Where the three soldiers stand: from the build site until a rally point is set, and then from that.
constexpr Point kHomeOffsets[] = {{40, -30}, {-40, -30}, {0, -40}};
// Indexed by squad slot, so it needs at least as many entries as there are soldiers.
constexpr Point kRallyOffsets[] = {{20, -20}, {-20, -20}, {0, 20}};

/// By level, from 1.
constexpr const char* kArtNames[] = {"barracks_lvl1", "barracks_lvl2", "barracks_lvl3", "assasins", "templars"};

} // namespace

void BaseBarracksTower::initTower() {
    building_ = add(Sprite::create());
    door_ = add(Sprite::create());
    showStage();
    for (const Point offset : kHomeOffsets) soldiers_.push_back(enlist(offset));
    openDoor();
    every(BaseSoldier::kCureInterval, [this] { cureSoldiers(); });
}

void BaseBarracksTower::showStage() {
    const char* art = kArtNames[getLevel() - 1];
    building_->setFrame(filledIn("tower_%s_layer1_0001.png", art));
    // A door animation still running would overwrite the new frame.
    door_->stopActions();
    door_->setFrame(filledIn("tower_%s_layer2_0001.png", art));
    if (getTowerType() != kTowerTemplars) return;
    for (const float x : {20.0f, -20.0f}) addLivePart("TemplarTower_Fire_0001.png", {x, -20}, "level5_barracks_fire");
}

void BaseBarracksTower::openDoor() {
    SoundManager::playBarrackOpendoor();
    door_->run(animate(filledIn("level%d_barracks_opendoor", getLevel())));
}

// A predecessor matters only to a veteran, who relieves him before being added. cheakState()
// follows the adding and starts the veteran off.
BaseSoldier* BaseBarracksTower::enlist(Point location, BaseSoldier* predecessor) {
    if (!hasBranched()) return add(BarrackSoldier::createSoldier(location, getLevel()));
    Veteran* veteran = nullptr;
    if (getTowerType() == kTowerAssassins) {
        veteran = Assassin::createAssassin(location);
    } else {
        veteran = Templar::createTemplar(location);
    }
    if (predecessor) veteran->relieve(*predecessor);
    add(veteran)->cheakState();
    return veteran;
}

void BaseBarracksTower::cureSoldiers() {
    for (BaseSoldier*& soldier : soldiers_) {
        soldier->rest();
        if (soldier->getState() != kSoldierDead) continue;
        openDoor();
        // The newcomer is built while the dead soldier can still tell his location. Only then does
        // the slot change hands and the old one go.
        std::exchange(soldier, enlist(soldier->getLocation()))->remove();
    }
}

void BaseBarracksTower::growInto(TowerType type) {
    // Comes first, because the steps below read the level and branch of the new kind.
    setKind(type);
    announce();
    showStage();
    for (BaseSoldier*& soldier : soldiers_) {
        if (hasBranched()) {
            std::exchange(soldier, enlist(soldier->getLocation(), soldier))->remove();
        } else {
            // The cast holds because enlist() makes nothing but BarrackSoldier before the tower
            // branches.
            static_cast<BarrackSoldier*>(soldier)->updateSoldier(getLevel());
        }
    }
}

void BaseBarracksTower::setRallyPoint(Point mapPoint) {
    if (!hasBranched()) SoundManager::playBarrackMove();
    if (getTowerType() == kTowerAssassins) SoundManager::playAssassinMove();
    // With the site at (300, 200), a map point of (340, 180) becomes (40, -20), and the first
    // soldier runs to (60, -40).
    const Point rallyPoint = mapPoint - getMyTerrain()->position();
    for (std::size_t i = 0; i < soldiers_.size(); ++i) soldiers_[i]->runToLocation(rallyPoint + kRallyOffsets[i]);
}

} // namespace vortland
