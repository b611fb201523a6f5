// The player's fighters on the road. BaseSoldier has the cycle of searching, running and fighting; the other classes
// bring their numbers and their special strikes.
#pragma once

#include "engine/scene/Sprite.h"

namespace vortland {

class BaseMonster;
class HpBar;

enum SoldierState {
    kSoldierNone,
    kSoldierRun,
    kSoldierAttack,
    kSoldierDead,
    kSoldierStand,
    kSoldierSkill1,
    kSoldierSkill2,
};

/// Whose child a soldier is. The positions of a tower's soldiers count as measured from the build site.
enum class Post { tower, site, map };

struct SoldierKind {
    Post post;
    float hp = 0; ///< 0 for one that cannot be hurt.
    float force = 0;
    std::string_view idleFrame;
    // Names of animations. A kind may lack any of them.
    std::string_view run;
    std::string_view attack;
    std::string_view skill1;
    std::string_view skill2;
    std::string_view birth;
    std::string_view death;
    /// These two are fractions of the body's height: where the hp bar hangs, and how far above a monster it fights.
    float barHeight = 1;
    float stance = -0.25f;
};

class BaseSoldier : public Sprite {
public:
    /// How often a tower heals its idle soldiers and replaces its dead ones.
    static constexpr float kCureInterval = 10;

    /// `location` is where it stands guard, in its parent's space.
    BaseSoldier(const SoldierKind& kind, Point location);

    float getMaxHp() const { return maxHp_; }
    float getCurrHp() const { return currHp_; }
    float getForce() const { return force_; }
    SoldierState getState() const { return state_; }
    Point getLocation() const { return location_; }

    /// Lets go of its monster and runs to stand guard there. A dead soldier only notes the place, for its successor.
    virtual void runToLocation(Point location);
    /// A soldier that stands idle gets all its hit points back.
    void rest();
    /// Steps into another soldier's place, and into his fight if he has one.
    void relieve(BaseSoldier& other);

protected:
    static constexpr float kStrikeInterval = 1;

    /// One exchange of blows.
    struct Strike {
        SoldierState pose = kSoldierAttack;
        float damage = 0;
        bool isAnswered = true;
        /// The monster turns to fight.
        bool isNoticed = true;
    };

    virtual Strike nextStrike() { return {.damage = force_}; }
    /// Starts it off: striking at that interval if it has been handed a monster, and otherwise running to its place.
    void cheakState(float strikeInterval);
    /// Appears at its location and stands guard at once.
    void birth();
    /// Takes on another look and other numbers, at full health.
    void become(const SoldierKind& kind, float hp, float force);
    void heal();

    Point mapPosition() const { return origin() + position(); }
    float caculateTime(Point destination) const;

    Sprite* body_;

private:
    void createAndSetHpBar();
    /// The map point that its position is measured from.
    Point origin() const;
    void setState(SoldierState state);
    void showState();
    void runTo(Point destination, Action onArrival);
    void standGuardIn(float seconds);
    void lookingForMonsters();
    /// Takes hold of the earliest-spawned free monster in reach, which need not be the nearest.
    void checkNearestMonster();
    /// Faces the monster, and returns whether it is on the left.
    bool checkDirectionForMonster();
    void runToMonster();
    void fight(float interval, float firstStrikeIn);
    void attackMonster();
    void setHp(float hp);
    void letGo();
    void die();
    void exited() override { letGo(); }

    const SoldierKind* kind_;
    float maxHp_;
    float currHp_;
    float force_;
    SoldierState state_ = kSoldierNone;
    Point location_;
    HpBar* hpBar_ = nullptr;
    /// Set exactly while it holds that monster.
    Weak<BaseMonster> nearestMonster_;
    /// The search or the strikes, whichever it is busy with.
    Timer routine_;
};

} // namespace vortland
