// The monsters. BaseMonster has every rule that they share, MonsterKinds.h their numbers, and Monsters.h and Bosses.h
// the classes, each with only what sets it apart.
#pragma once

#include "Classes/battle/Path.h"
#include "Classes/battle/monsters/MonsterKinds.h"
#include "engine/scene/Sprite.h"

namespace vortland {

class HpBar;

enum MonsterState {
    stateNone,
    stateRunRight,
    stateRunLeft,
    stateRunUp,
    stateRunDown,
    stateAttackLeft,
    stateAttackRight,
    stateDeath,
    stateFrozen,
};

/// A monster sits at the map's origin and walks its body along a path.
///
/// Three things stop it, each lifted only by its own end: a soldier's hold, ice, and a performance (a boss's skill or
/// a birth). It walks while none of them lasts. Dying and getting through are final: after either, nothing affects it.
class BaseMonster : public Sprite {
public:
    static constexpr float kFreezeTime = 8;

    explicit BaseMonster(MonsterName name);

    /// Joins the map and, unless its walk is already over, the list of living monsters.
    void enterBattle(Node& map);
    /// Stops it for good where it stands, because its battle is being abandoned.
    void halt();

    /// Where the body stands. Every distance to a monster is measured to here.
    Point location() const { return monsterBody->position(); }
    MonsterName getMonsterType() const { return kind_.name; }
    float getMaxHp() const { return kind_.hp; }
    float getForce() const { return kind_.force; }
    float getArmor() const { return kind_.armor; }
    int getMoney() const { return kind_.bounty; }
    float getRunSpeed() const { return runSpeed_; }
    float getCurrHp() const { return currHp_; }
    /// Leaves the bar alone and kills nobody: blows go through `strike()`.
    void setCurrHp(float hp) { currHp_ = hp; }
    HpBar* getHpBar() const { return hpBar_; }
    bool getAttackBySoldier() const { return attackBySoldier_; }
    bool getAttackByTower() const { return attackByTower_; }
    /// Held by a soldier or performing, so that no other soldier may engage it.
    bool getIsAttacking() const { return isHeld_ || isPerforming_; }
    bool getIsSlowed() const { return slowTimer_.isActive(); }

    MonsterState getState() const;
    /// Death and ice hide the state that is set here.
    void setState(MonsterState state) { state_ = state; }

    /// A soldier takes hold of it.
    void stopWalking();
    /// The soldier lets go.
    void restartWalking();
    /// Takes effect from the next path point. Slows neither add up nor renew.
    void slowRunSpeed(float duration, float amount);
    /// Freezes it, or starts its time in the ice afresh.
    virtual void frozen();
    void getHurt();
    void death() { die(Ending::fall); }
    void explosion() { die(Ending::burst); }

    Sprite* monsterBody = nullptr;

protected:
    enum class Ending { fall, burst };

    struct IceArt {
        std::string_view frame;
        std::string_view freezing;
        std::string_view thawing;
    };

    void init() override;
    /// The path must not be empty; the index is clamped to it.
    void setRoute(Path path, int index);
    /// Takes that route and starts walking from the point at `index`.
    void setOut(Path path, int index);
    /// Puts the body on the point that it was walking to, and heads for the one after.
    void runNextPoint();
    void setMonsterZorder(int y);
    const Path& getPointsVector() const { return pointsVector_; }
    int pointIndex() const { return pointIndex_; }
    Point currPoint() const { return pointAt(pointIndex_); }
    /// At the end of the path, the last point again.
    Point nextPoint() const { return pointAt(pointIndex_ + 1); }
    void setMoveTarget(Point target) { moveTarget_ = target; }

    /// Between these two the body is the caller's to animate and move. Ice pauses that, and only death cuts it short.
    void beginPerformance();
    void endPerformance();
    void setAttackable(bool attackable) { attackBySoldier_ = attackByTower_ = attackable; }
    void setAttackByTower(bool attackable) { attackByTower_ = attackable; }

    /// Plays this kind's animation with that suffix once.
    Action animateOwn(std::string_view suffix) const;
    virtual void showState(MonsterState state);
    /// Runs once, after the monster has left the list and paid its bounty.
    virtual void showDeath(Ending ending);
    /// A death without blood: the body plays its death animation and is gone.
    void vanish();
    virtual IceArt iceArt() const;

private:
    enum class Fate { alive, dead, gone };

    void createAndSetHpBar();
    void setListener();
    Point pointAt(int index) const;
    void playLoop(float seconds);
    void stopMonsterAnimation() { loop_ = nullptr; }
    void update(float seconds);
    bool isWalking() const { return fate_ == Fate::alive && !freezeSprite_ && !getIsAttacking(); }
    void walk(float seconds);
    void resume();
    void refrozen();
    void getThrough();
    void leaveBattle(Fate fate);
    void die(Ending ending);

    const MonsterKind& kind_;
    float currHp_;
    float runSpeed_;
    bool attackBySoldier_;
    bool attackByTower_ = true;

    Path pointsVector_;
    int pointIndex_ = 0; ///< Of the point that the body is walking to.
    Point moveTarget_;
    float pace_ = 0; ///< The speed at which the present stretch was begun.

    Fate fate_ = Fate::alive;
    bool isHeld_ = false;
    bool isPerforming_ = false;
    MonsterState state_ = stateNone;
    MonsterState heading_ = stateNone; ///< The walking state that a fight returns to.
    MonsterState shownState_ = stateNone;

    Animation* loop_ = nullptr; ///< The one of `loops_` that the body is playing.
    float loopProgress_ = 0;
    std::array<Ref<Animation>, stateAttackRight + 1> loops_; ///< By state.
    HpBar* hpBar_ = nullptr;
    Sprite* bloodSplat_ = nullptr;
    Sprite* freezeSprite_ = nullptr; ///< Set exactly while it is frozen.
    Timer slowTimer_;
    Timer thawTimer_;
};

} // namespace vortland
