// Everything that towers throw or leave on the ground. The spells are Bullets too.
#pragma once

#include "engine/scene/Sprite.h"

namespace vortland {

/// A picture that flies and then does its work. A tower's are children of its build site, so they outlast the tower.
class Bullet : public Sprite {
public:
    /// Without a frame it has no picture.
    explicit Bullet(std::string_view frame = {}, int maxForce = 0);

    int getMaxForce() const { return maxForce_; }
    void setMaxForce(int damage) { maxForce_ = damage; }
    /// Sets the flight, which must end where the bullet is to strike.
    void setBulletAction(Action flight) { bulletAction_ = std::move(flight); }
    virtual void shoot();

protected:
    /// The end of the flight.
    virtual void removeBullet() { remove(); }

    float damage() const { return static_cast<float>(maxForce_); }
    /// Not for a child of the map itself, whose position is already a map point.
    Point mapPosition() const { return position() + parent()->position(); }
    /// As large as the picture, with its lower-left corner at the map position.
    Rect hitBox() const { return {mapPosition(), bulletSprite_->size()}; }
    /// The picture performs its last act, and then the bullet is gone.
    void endWith(Action lastAct);

    Sprite* bulletSprite_ = nullptr;

private:
    int maxForce_;
    Action bulletAction_;
};

/// A high arc from `from` to `to`, turning by `spin` degrees on the way.
Action lob(float seconds, Point from, Point to, float spin);

/// The rotation that aims a picture drawn pointing right. It is 0 when the points are the same.
float rotationTowards(Point from, Point to);

} // namespace vortland
