/*
 * Supplies the decorating cycle with the shell, which comes in along a curve and gives off pearls
 * that take two taps. The token's tapCount holds the progress between taps, and the base scene
 * does the rest once open() is called.
 */
#include "Classes/icecream/decorating/IceOneDecLayer.h"

#include "Classes/icecream/Effects.h"
#include "Classes/icecream/FoodData.h"

namespace vortland {
namespace {

const SceneRegistration<IceOneDecLayer> kRegistration("IceOneDecLayer");

} // namespace

const DecorationScene::Variant IceOneDecLayer::kVariant{
    .layout = "IceOneDecLayer.csb",
    .creature = "shell",
    .creatureZ = 5,
    .creatureStart = {1000, 0},
    .waitingAnimation = "newAnimation_1",
    .afterPage = {.whenOdd = 501, .whenEven = 501},
    .afterEmptyPage = {.whenOdd = -1200, .whenEven = 501},
    .tokenStart = {0, -20},
    .inFlight = {.seconds = 1.1f, .scale = 1.2f},
    .afterLanding = {.seconds = 0.25f, .scale = 1},
    .fingerOffset = {0, -30},
    .highestLanding = 99,
    .clicksOnNext = true,
    .finalPlace = {},
    .pictureName = "ice2",
};

void IceOneDecLayer::init() {
    DecorationScene::init();
    const int flavour = FoodData::getNameIndex("color");
    node<Sprite>("cone_in")->setFile(filledIn(kSoftIcePictures, flavour));
}

void IceOneDecLayer::arrived() {
    DecorationScene::arrived();
    ActionHelper::delayFunc(0, this, [this] { moveFish(); });
}

Action IceOneDecLayer::journey() {
    // The curve starts from wherever the creature is now and lasts 2 seconds; its voice comes at
    // 1.5, half a second before it arrives.
    const Point start = creature_->position();
    const Point bend = start + Point{-300, randomUpTo(49)};
    const Point end = NodalHelper::getLocationPosByOtherNode(creature_, node("limit_pos1"));
    return together(splineThrough(2, {start, bend, end}), sequence(delay(1.5f), creature_->speaking()));
}

Point IceOneDecLayer::swerve() const {
    // Bends left and downwards, by up to 149 and 49 points.
    return -Point{randomUpTo(149), randomUpTo(49)};
}

void IceOneDecLayer::onDecorationTouched(DriftingToken* token) {
    Sprite* pearl = token->getBubble();
    // The first tap swaps the picture and throws one chip; the second goes on to open the pearl.
    if (++token->tapCount == 1) {
        pearl->setFile("png/pearl1.png");
        addChips(pearl, 1);
        playEffect(StudioLayer::generalBtnSound);
        return;
    }
    // DriftingToken does not switch a pearl off after a report, so it is done here; a third tap
    // during the burst would open the token again.
    pearl->component("TouchNodeComponent")->setEnabled(false);
    open(token, sequence(sound(kShatterSound), call([pearl] { addChips(pearl, 5); })));
}

} // namespace vortland
