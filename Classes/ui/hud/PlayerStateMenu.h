// The battle's interface apart from the rings: the HUD with its powers, backpack and info panels, which lies over the
// map in screen points, and the touch layer and wave flags, which lie on the map.
#pragma once

#include "Classes/defence/towers/TowerKinds.h"
#include "engine/scene/Scene.h"

namespace vortland {

class Backpack;
class BaseMonster;
class GameOption;
class Label;
class PowerPortrait;
class TouchLayer;

/// The HUD. It does not aim at the map itself: it arms one of the touch layer's shields, which takes the next tap.
class PlayerStateMenu final : public Layer {
public:
    static PlayerStateMenu* create() { return make<PlayerStateMenu>(); }

    void setLife(int life) { lifeLabel_.show(life); }
    void setGold(int gold) { goldLabel_.show(gold); }
    void setWave(int current, int total);

    /// Both powers begin to charge.
    void startProgressTimers();
    /// The fireball rain has been used.
    void startStone();
    /// The reinforcements have been used.
    void startParatrooper();

    // At most one info panel is shown at a time.
    void showTowerInfo(TowerType type);
    void showMonsterInfo(BaseMonster* monster);
    void removeTowerInfo();
    void removeMonsterInfo();

    /// Parks the options above the screen. They need to know which battle to restart.
    void initGameOption(int level, int difficult);
    void removeGameOption();
    /// Shows the victory or the defeat, which puts an end to the options.
    void showEndScreen(Node* screen, int z);

    TouchLayer* touchLayer = nullptr;

private:
    /// A label that is only rewritten when its number changes.
    struct Counter {
        void show(int number);

        Label* label = nullptr;
        int shown = 0;
    };

    void init() override;
    void arrived() override;
    void addStatusBoard();
    void addPauseButton();
    void addPowers();
    void addBackpack();

    void onPowerTouched(PowerPortrait& power, void (TouchLayer::*setShield)());
    void disarm();
    bool onBackpackPortraitTouchBegan();
    void shopSkill(int item);
    void sendBomber();
    static void clearMonsters();
    void frozenMonsters();
    void reFrozenMonsters();

    void clearLowerEdge();
    void showInfo(Node* panel, int tag);
    void onPauseButtonTouchEnded();
    void addGameOption();
    static void pauseGame();

    Node* hudBackground_ = nullptr;
    Node* pauseButton_ = nullptr;
    Counter lifeLabel_;
    Counter goldLabel_;
    Label* waveLabel_ = nullptr;
    PowerPortrait* stonePortrait_ = nullptr;
    PowerPortrait* paratrooperPortrait_ = nullptr;
    Backpack* backpackPanel_ = nullptr;
    GameOption* gameOption_ = nullptr;
    Timer frostTimer_;
    bool isBattleOver_ = false;
};

} // namespace vortland
