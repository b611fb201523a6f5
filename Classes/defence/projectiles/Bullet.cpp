/*
 * Runs a bullet's flight on its own node and then calls removeBullet(), whose overrides do the
 * damage and may finish through endWith().
 */
#include "Classes/defence/projectiles/Bullet.h"

#include "engine/motion/Actions.h"

namespace vortland {

Bullet::Bullet(std::string_view frame, int maxForce) : maxForce_(maxForce) {
    if (!frame.empty()) bulletSprite_ = add(Sprite::fromFrame(frame));
}

void Bullet::shoot() {
    // The flight is moved out, so each shoot() needs a flight set anew.
    run(sequence(std::exchange(bulletAction_, {}), call([this] { removeBullet(); })));
}

void Bullet::endWith(Action lastAct) {
    bulletSprite_->stopActions();
    bulletSprite_->run(sequence(std::move(lastAct), call([this] { remove(); })));
}

Action lob(float seconds, Point from, Point to, float spin) {
    constexpr Point kLift{0, 200};
    return together(curveTo(seconds, from + kLift, to + kLift, to), rotateBy(seconds, spin));
}

float rotationTowards(Point from, Point to) {
    // A target straight above gives -90.
    return -degrees(std::atan2(to.y - from.y, to.x - from.x));
}

} // namespace vortland
