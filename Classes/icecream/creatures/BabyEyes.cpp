/*
 * Lets a pupil trail a drag and swings it back when the touch ends. onAdd() must have recorded the
 * resting place and the circle before a touch arrives, and both handlers look for the tagged
 * spring-back action to learn whether the pupil is on its way home.
 */
#include "Classes/icecream/creatures/BabyEyes.h"

#include "Classes/icecream/Effects.h"
#include "engine/motion/Actions.h"

namespace vortland {
namespace {

const auto kClassInfo = DynClassInfo::of<BabyEyes>("BabyEyes");

constexpr float kRadiusBase = 9;
/// How much of the finger's movement the pupil makes.
constexpr float kFollowing = 0.1f;
constexpr int kSpringBackTag = 1010;

} // namespace

void BabyEyes::onAdd() {
    TouchComponent::onAdd();
    const Node& pupil = *owner();
    const float lift = pupil.size().height * (1 - pupil.anchor().y);
    restPosition_ = pupil.position();
    circleCentre_ = pupil.size().at(pupil.anchor());
    circleRadius_ = std::abs(kRadiusBase - lift);
}

void BabyEyes::touchMoveLis(const Touch& touch) {
    Node& pupil = *owner();
    // A new drag starts from the resting place, not from wherever the spring-back had got to.
    if (pupil.hasAction(kSpringBackTag)) {
        pupil.stopAction(kSpringBackTag);
        pupil.setPosition(restPosition_);
    }
    const Point candidate = pupil.position() + touch.delta() * kFollowing;
    // A step that would leave the circle is dropped whole, not clipped to its rim.
    if (distance(circleCentre_, candidate) <= circleRadius_) pupil.setPosition(candidate);
}

void BabyEyes::touchEndLis(const Touch&) {
    if (owner()->hasAction(kSpringBackTag)) return;
    const float hesitation = randomUpTo(7) * 0.01f;
    owner()->run(sequence(delay(hesitation), eased(ease::elasticOut(), moveTo(0.1f, restPosition_))), kSpringBackTag);
}

} // namespace vortland
