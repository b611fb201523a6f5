// The twenty towers. TowerKinds.h has their numbers, BaseTower what they share, and each line has a file with its
// art, its shot and its two branches.
#pragma once

#include "Classes/defence/Combat.h"
#include "Classes/defence/RingSlot.h"
#include "Classes/defence/towers/TowerKinds.h"

namespace vortland {

namespace kq {
class Terrain;
}

class BaseTower : public Sprite {
public:
    static constexpr int kSmokeZ = 99;

    /// Any type but the barracks' later stages, which a barracks grows into. Hand it to `Terrain::setTower`.
    static BaseTower* createTower(TowerType type);

    explicit BaseTower(TowerType type) : kind_(&towerKind(type)) {}

    TowerType getTowerType() const { return kind_->type; }
    int getLevel() const { return kind_->level; }
    float getScope() const { return kind_->scope; }
    int getBuildMoney() const { return kind_->buildMoney; }
    int getUpdateMoney() const { return kind_->updateMoney; }
    kq::Terrain* getMyTerrain() const { return myTerrain_; }
    void setMyTerrain(kq::Terrain* site) { myTerrain_ = site; }

    // The rings take and refund the gold.
    void updateTower() { growInto(nextLevelOf(getTowerType())); }
    void update1() { growInto(lineOf(getTowerType()).branches[0]); }
    void update2() { growInto(lineOf(getTowerType()).branches[1]); }
    virtual void sellTower();

    virtual bool hasRallyPoint() const { return false; }
    virtual void setRallyPoint(Point /*mapPoint*/) {}

protected:
    const TowerKind& kind() const { return *kind_; }
    void setKind(TowerType type) { kind_ = &towerKind(type); }

    virtual std::string_view plateFrame() const { return lineOf(getTowerType()).plateFrame; }
    /// Adds the art and starts the tower's work: at once after an upgrade, and otherwise when the building is done.
    virtual void initTower() = 0;
    virtual void announce() const;
    /// Replaces this tower by a new one of that type.
    virtual void growInto(TowerType type);
    /// Leaves the site with a puff of smoke, and takes the HUD's tower panel with it.
    void removeTower();

    /// The nearest monster of that sort in range of the build site.
    Pick checkNearestMonster(MonsterTest sort = isInSight) const;
    /// Where a monster stands, measured from the build site as projectiles are.
    Point aimAt(const BaseMonster& monster) const;
    /// Adds to the build site.
    template <class T>
    T* release(T* projectile, Point position) {
        return parent()->addAt(projectile, position);
    }
    Sprite* addPart(std::string_view frame, Point position = {}) { return addAt(Sprite::fromFrame(frame), position); }
    /// A part that plays an animation for as long as the tower stands.
    void addLivePart(std::string_view frame, Point position, std::string_view animation);

private:
    void init() final;
    void addTerrain();
    void buildingAnimation();
    void buildingSmokeAnimation();
    void enterService();
    void onTouchEnded(const Touch& touch);
    void showUpdateMenu();

    const TowerKind* kind_;
    kq::Terrain* myTerrain_ = nullptr;
    Sprite* terrainSprite_ = nullptr;
    RingSlot ring_;
};

/// Gives the class `Self` its row of the table of kinds and its factory.
template <class Self, TowerType kType, class Base>
class TowerOf : public Base {
public:
    static Self* create() { return make<Self>(); }

    TowerOf() : Base(kType) {}
};

} // namespace vortland
