#pragma once

#include "engine/scene/Scene.h"

#include <array>

namespace vortland {

class BaseTower;

/// Lies over the whole map, in its space. It drags the map, is the parent of the rings, and holds the shields: a
/// shield takes the next touch on the map away from everything under it, acts there, and is gone.
class TouchLayer final : public Layer {
public:
    /// A rally point lies strictly between these distances from the build site.
    static constexpr float kNearestRally = 80;
    static constexpr float kFarthestRally = 160;

    static TouchLayer* create() { return make<TouchLayer>(); }

    // These four act where the finger lifts.
    void setFireBallTouchShield() { arm(kFireBall, &TouchLayer::onFireBallTouchEnded); }
    void setSoldierTouchShield() { arm(kSoldier, &TouchLayer::onSoldierTouchEnded); }
    void setDynamiteTouchShield() { arm(kDynamite, &TouchLayer::onDynamiteTouchEnded); }
    void setFreezeTouchShield() { arm(kFreeze, &TouchLayer::onFreezeTouchEnded); }
    /// Acts where the finger comes down, and stays armed until that is at a fit distance from the tower.
    void setRallyFlagTouchShield(BaseTower* tower);
    /// Drops every shield.
    void removeAllListener();

private:
    enum Slot { kFireBall, kFreeze, kSoldier, kRally, kDynamite, kSlotCount };

    void init() override;
    void setTouchShield();
    void onTouchMoved(const Touch& touch);
    void onTouchEnded();

    void arm(Slot shield, void (TouchLayer::*fire)(Point));
    void install(Slot shield, TouchHandlers handlers);
    void drop(Slot shield);
    void onFireBallTouchEnded(Point point);
    void onSoldierTouchEnded(Point point);
    void onDynamiteTouchEnded(Point point);
    void onFreezeTouchEnded(Point point);
    void onRallyFlagTouchBegan(Point point);
    void addRallyFlag(Point point);
    void addWrongPlace(Point point);
    void addFadingMark(std::string_view frame, Point point);

    Listener* touchListener_ = nullptr;
    /// Null while not armed.
    std::array<Listener*, kSlotCount> shields_{};
    Weak<BaseTower> rallyTower_;
    bool isRallyPlaced_ = false;
    bool isMoved_ = false;
};

} // namespace vortland
