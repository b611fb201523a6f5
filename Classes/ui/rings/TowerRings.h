// The rings of a standing tower: an upgrade, two branches or only the sale, each with or without a rally flag.
#pragma once

#include "Classes/defence/towers/TowerKinds.h"
#include "Classes/ui/rings/Ring.h"

namespace vortland {

class BaseTower;

class TowerRing : public Ring {
public:
    /// The ring that belongs to that tower's type.
    static TowerRing* createFor(BaseTower& tower);

    explicit TowerRing(BaseTower* tower);

protected:
    /// Shows the tower's range, and prepares a larger one for the preview of an upgrade.
    void addRanges(float growth);
    /// The icon of the next level, or a lock where the campaign has not got that far.
    void offerUpgrade();
    /// The same for both branches. Their locks stand at `locksAt` when that is given.
    void offerBranches(std::optional<Point> locksAt = {});
    void offerSale(std::function<void()> preview = {});
    void offerRallyFlag(std::optional<Point> position = {});

    Point top() const { return ringSize().at(0, 0.5f); }
    TowerType type() const { return type_; }

private:
    void offerGrowth(TowerType grown, Point position, Point lockPosition, void (BaseTower::*grow)());
    void showNextRange(bool shown);
    void onRallyIconTouchEnded();

    /// It stands for as long as the ring is unused, since only its ring can take a tower away.
    Weak<BaseTower> tower_;
    TowerType type_;
    Node* nextRangeCircle_ = nullptr;
};

class UpdatePanleLayer final : public TowerRing {
    using TowerRing::TowerRing;
    void addIcons() override;
};

class UpdatePanleLayer2 final : public TowerRing {
    using TowerRing::TowerRing;
    void addIcons() override;
};

class SimplePanleLayer final : public TowerRing {
    using TowerRing::TowerRing;
    void addIcons() override;
};

class UpdatePanleLayerWithFlag final : public TowerRing {
    using TowerRing::TowerRing;
    void addIcons() override;
};

class UpdatePanleLayer2WithFlag final : public TowerRing {
    using TowerRing::TowerRing;
    void addIcons() override;
};

class SimplePanleLayerWithFlag final : public TowerRing {
    using TowerRing::TowerRing;
    void addIcons() override;
};

} // namespace vortland
