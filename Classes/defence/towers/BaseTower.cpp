/*
 * Brings towers into being and carries them from scaffold to sale. init() lays the ground plate; a
 * first-grade tower then waits behind a scaffold with a progress bar, while a higher grade goes
 * straight to enterService(). That step plays the ready sound, has the subclass build itself
 * through initTower(), and only then begins to listen for taps. Growing here means handing the
 * site a new tower object and removing the old one. Searches and aiming start from the build
 * site's position.
 */
#include "Classes/defence/towers/BaseTower.h"

#include "Classes/battle/BaseMap.h"
#include "Classes/defence/Terrain.h"
#include "Classes/defence/towers/ArrowTowers.h"
#include "Classes/defence/towers/ArtilleryTowers.h"
#include "Classes/defence/towers/MageTowers.h"
#include "Classes/ui/hud/PlayerStateMenu.h"
#include "Classes/ui/rings/TowerRings.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Gauge.h"

namespace vortland {
namespace {

constexpr float kBuildTime = 0.5f;
/// Added to a site's id, it tags the ring of the site's tower.
constexpr int kRingTagOffset = 100;

} // namespace

// Any barracks type ends in the default and yields a stage-one barracks: kTowerBarracks3 gives a
// tower of kTowerBarracks1.
BaseTower* BaseTower::createTower(TowerType type) {
    switch (type) {
    case kTowerArcher1: return SimpleArrowTowerlvl1::create();
    case kTowerArcher2: return SimpleArrowTowerlvl2::create();
    case kTowerArcher3: return SimpleArrowTowerlvl3::create();
    case kTowerCrossbow: return CossbowHunterTower::create();
    case kTowerTotem: return TotemTower::create();
    case kTowerArtillery1: return SimpleArtilleryTowerlvl1::create();
    case kTowerArtillery2: return SimpleArtilleryTowerlvl2::create();
    case kTowerArtillery3: return SimpleArtilleryTowerlvl3::create();
    case kTowerEarthquake: return EarthquakeTower::create();
    case kTowerMechs: return MechsTower::create();
    case kTowerMage1: return SimpleMageTowerlvl1::create();
    case kTowerMage2: return SimpleMageTowerlvl2::create();
    case kTowerMage3: return SimpleMageTowerlvl3::create();
    case kTowerArchMage: return ArchMageTower::create();
    case kTowerNecromancer: return NecromancerTower::create();
    default: return BaseBarracksTower::create();
    }
}

void BaseTower::init() {
    addTerrain();
    // The grade is the type's place within its five: kTowerMage1 is 15 and 15 % 5 = 0, so it is
    // built first, while kTowerMage2 is 16 and serves at once.
    gradeOf(getTowerType()) == Grade::first ? buildingAnimation() : enterService();
}

void BaseTower::addTerrain() {
    terrainSprite_ = add(Sprite::fromFrame(plateFrame()), -1);
    terrainSprite_->setAnchor({0.5f, 1});
}

void BaseTower::buildingAnimation() {
    Sprite* scaffold =
        addPart(lineOf(getTowerType()).constructionFrame, {0, getTowerType() == kTowerMage1 ? -10.0f : 0});
    Sprite* frame = scaffold->addAt(Sprite::fromFrame("buildbar_bg.png"), scaffold->size().centre() + Point{0, 10});
    Gauge* bar = frame->addAt(Gauge::create("buildbar.png", Gauge::Sweep::rightwards), frame->size().centre());
    bar->run(fillTo(kBuildTime, 100));
    // The delay equals the bar's run, so the scaffold goes as the bar fills. Frame and bar are its
    // children and leave with it.
    after(kBuildTime, [this, scaffold] {
        scaffold->remove();
        buildingSmokeAnimation();
    });
}

void BaseTower::buildingSmokeAnimation() {
    add(Sprite::fromFrame("effect_buildSmoke_0001.png"), kSmokeZ)->run(sequence(animate("build_smoke"), removeSelf()));
    enterService();
}

void BaseTower::enterService() {
    announce();
    initTower();
    // Listening starts last, so no tap can open a ring before initTower() has set up the parts.
    terrainSprite_->listenToTouches({.ended = [this](const Touch& touch) { onTouchEnded(touch); }});
}

void BaseTower::announce() const {
    // The assassins' and templars' rows name no sound, which leaves their pointer null.
    if (kind_->playReady) kind_->playReady();
}

void BaseTower::addLivePart(std::string_view frame, Point position, std::string_view animation) {
    addPart(frame, position)->run(forever(animate(animation)));
}

// Every tower hears the end of every tap, which is how a tap elsewhere closes its ring.
void BaseTower::onTouchEnded(const Touch& touch) {
    // Only the ground plate counts as touched; art that rises beyond it does not.
    if (!terrainSprite_->containsWorldPoint(touch.location)) return ring_.hideUpdateMenu();
    BaseMap::around(*this).playerStateMenu->showTowerInfo(getTowerType());
    ring_.isUpdateMenuShown() ? ring_.hideUpdateMenu() : showUpdateMenu();
}

void BaseTower::showUpdateMenu() {
    // A tower with tag 3 gives its ring tag 103.
    ring_.showUpdateMenu(TowerRing::createFor(*this), *myTerrain_, tag() + kRingTagOffset);
}

// The replacement starts from its own initial state, and nothing this object holds passes over to
// it. This tower must outlive setTower(), because removeTower() still uses its members.
void BaseTower::growInto(TowerType type) {
    myTerrain_->setTower(createTower(type));
    removeTower();
}

void BaseTower::sellTower() {
    myTerrain_->setTower(nullptr);
    removeTower();
}

void BaseTower::removeTower() {
    BaseMap::around(*this).playerStateMenu->removeTowerInfo();
    myTerrain_->smokeEffect();
    // Comes last, since the steps above still look up the map around this tower and use its site.
    remove();
}

Pick BaseTower::checkNearestMonster(MonsterTest sort) const {
    return findNearest({myTerrain_->position(), getScope(), sort});
}

Point BaseTower::aimAt(const BaseMonster& monster) const {
    // With a monster at (300, 220) and the site at (260, 200) this gives (40, 20). A positive y
    // means the target stands above the site.
    return monster.location() - myTerrain_->position();
}

} // namespace vortland
