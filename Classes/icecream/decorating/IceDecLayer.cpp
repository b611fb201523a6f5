/*
 * Supplies the decorating cycle with fish3, its bubbles and its long way round. The parity of the
 * page count decides mark, heading and swerve, so the fish and its bubbles change sides together.
 * journey() is built before showBubble() counts the page and swerve() is asked after it, which is
 * why an odd journey is followed by an even swerve.
 */
#include "Classes/icecream/decorating/IceDecLayer.h"

#include "Classes/icecream/Effects.h"
#include "Classes/icecream/FoodData.h"
#include "engine/core/Random.h"

namespace vortland {
namespace {

const SceneRegistration<IceDecLayer> kRegistration("IceDecLayer");

/// A cone of two scoops rests this much higher than one of three.
constexpr float kMissingScoopHeight = 130;

} // namespace

const DecorationScene::Variant IceDecLayer::kVariant{
    .layout = "IceDecLayer.csb",
    .creature = "fish3",
    .creatureZ = 20,
    .creatureStart = {},
    .waitingAnimation = "you",
    .afterPage = {.whenOdd = 500, .whenEven = -501},
    .afterEmptyPage = {.whenOdd = 500, .whenEven = -501},
    .tokenStart = {-100, -20},
    .inFlight = {.seconds = 2.1f, .scale = 2},
    .afterLanding = {.seconds = 2.1f, .scale = 1.5f},
    .fingerOffset = {0, -10},
    .highestLanding = 299,
    .clicksOnNext = false,
    .finalPlace = {0, -50},
    .pictureName = "ice1",
};

void IceDecLayer::init() {
    DecorationScene::init();
    const bool hasThirdScoop = FoodData::getHamIndex() == 1;
    node("cone_in3")->setVisible(hasThirdScoop);
    // Must follow the base init(), which records coneHome_, and precede arrived(), which sends the
    // cone there.
    if (!hasThirdScoop) coneHome_.y += kMissingScoopHeight;
}

void IceDecLayer::arrived() {
    DecorationScene::arrived();
    creature_->playCreatureSound();
    // The product of both draws lies between -99 and 99, so the first exit may rise or fall.
    const float climb = randomFloat(-1, 1) * randomUpTo(99);
    creature_->run(sequence(moveBy(5, {-1000, climb}), call([this] { moveFish(); })));

    Node* next = node("btn_next");
    next->stopActions();
    next->run(forever(sequence(scaleTo(0.8f, 0.8f), scaleTo(0.8f, 1))));
}

/// Across the screen and out at the far side, and then back in to wait there.
Action IceDecLayer::journey() {
    const float heading = isPageCountOdd() ? FishNode::kLeft : FishNode::kRight;
    const Node* marker = node(isPageCountOdd() ? "limit_pos2" : "limit_pos1");
    const Point place = NodalHelper::getLocationPosByOtherNode(creature_, marker);
    const auto turn = [this](float direction) { return sequence(creature_->facing(direction), creature_->speaking()); };
    // On an even count the fish turns right, passes limit_pos1 by 500 points, turns left and is
    // back at the mark in half a second. On an odd count it does the same in mirror image at
    // limit_pos2.
    return sequence(turn(heading), moveTo(3, place + Point{500 * heading, 0}), turn(-heading), moveTo(0.5f, place));
}

Point IceDecLayer::swerve() const {
    const float across = 250 + randomUpTo(299);
    return {isPageCountOdd() ? -across : across, randomUpTo(49)};
}

// A bubble's touch component is switched off before its first report, so further taps cannot run
// open() on the same token again.
void IceDecLayer::onDecorationTouched(DriftingToken* token) {
    open(token,
         sequence(sound("sound/1939.mp3"), showPictures("layoutdata/PNG/icecream1/babble%d.png", 11, 44, 0.1f, 11)));
}

} // namespace vortland
