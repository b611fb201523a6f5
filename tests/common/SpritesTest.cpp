/*
 * Tests the decoration that fingers drag, turn and pinch, and the food that is eaten by tapping.
 * The pictures are plain squares made in memory, so positions, angles and pixel colours can be
 * worked out by hand. The food test draws for real and reads its result from a screenshot.
 */
#include "Classes/common/sprites/EatSprite.h"
#include "Classes/common/sprites/MultiSprite.h"
#include "engine/layout/Emitter.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

namespace vortland {
namespace {

SpriteFrame* square(int side, Colour colour) {
    return SpriteFrame::of(Texture::fromImage({side, side, 1, std::vector(std::size_t(side) * side, colour)}));
}

struct Decoration : testing::Test {
    Decoration() { sprite->setPosition({300, 300}); }

    Stage stage;
    /// Its diagonal is 283 points.
    ZMB::MultiSprite* sprite = stage.show(make<ZMB::MultiSprite>(square(200, kWhite)));
};

TEST_F(Decoration, AFingerAtTheCentreDragsAtOnceAndNotOutOfItsRectangle) {
    sprite->setMoveRect({{0, 0}, {400, 400}});
    stage.press({300, 300});
    stage.move({310, 300});
    EXPECT_EQ(sprite->position(), (Point{310, 300}));
    // The step to x = 410 would leave the rectangle and is refused. The next one counts from the
    // finger's last place: 310 + (400 - 410) = 300.
    stage.move({410, 300});
    stage.move({400, 320});
    EXPECT_EQ(sprite->position(), (Point{300, 320}));
}

TEST_F(Decoration, AFingerAtTheEdgeDragsAlongALineAndTurnsAlongACurve) {
    // The finger travels 100 points in ten steps, of which 90 arrive as movement.
    stage.drag({380, 300}, {380, 400}, 10);
    EXPECT_NEAR(sprite->position().y, 390, 0.01);
    EXPECT_EQ(sprite->rotation(), 0);

    const auto onRim = [&](int step) {
        // The circle has its centre where the first drag left the sprite. Of the 100 degrees
        // travelled here, 50 arrive as rotation.
        return Transform::placing({300, 390}, 10.f * static_cast<float>(step))({0, 80});
    };
    stage.press(onRim(0));
    for (int step = 1; step <= 10; ++step) stage.move(onRim(step));
    EXPECT_NEAR(sprite->rotation(), 50, 0.01);
    EXPECT_NEAR(sprite->position().y, 390, 0.01);
}

TEST_F(Decoration, TwoFingersTurnAndPinchWithinItsLimits) {
    stage.press({300, 300});
    stage.press({600, 300}, 1);
    stage.press({900, 600}, 2);
    // The third finger is ignored. The second widens the pinch from 300 to 400 points, but the
    // scale does not grow beyond 1.
    stage.move({900, 100}, 2);
    stage.move({700, 300}, 1);
    EXPECT_EQ(sprite->scaleX(), 1);
    // The fingers close from 400 to 329.3 points, and 70.7 / 283 = 0.25 comes off the scale. The
    // line between them swings from right to down, a quarter turn clockwise.
    stage.move({300, -29.3f}, 1);
    EXPECT_NEAR(sprite->scaleX(), 0.75, 0.001);
    EXPECT_NEAR(sprite->rotation(), 90, 0.01);
    stage.move({300, 200}, 1);
    EXPECT_NEAR(sprite->scaleX(), 0.75, 0.001);
    EXPECT_EQ(sprite->position(), (Point{300, 300}));
}

TEST_F(Decoration, APlainEventSpriteReportsWhereItsTouchesEnd) {
    auto* plain = director().scene()->addAt(ZMB::EventSprite::create("eat.png"), {800, 300});
    std::string events;
    plain->touchMoved = [&](auto&&...) { events += "moved "; };
    plain->touchEndedInside = [&](auto&&...) { events += "inside "; };
    plain->touchEndedOutside = [&](auto&&...) { events += "outside"; };
    stage.drag({800, 300}, {810, 300}, 1);
    // This drag leaves the sprite in a single step, so it reports its end but no move.
    stage.drag({800, 300}, {1000, 300}, 1);
    plain->setVisible(false);
    stage.tap(plain);
    EXPECT_EQ(events, "moved inside outside");
}

TEST(Food, BitesCutRimmedHolesAndAreMeasuredAgainstTheFirstCount) {
    Stage stage({.window = {600, 600}, .drawing = true});
    EatSprite* food = EatSprite::create();
    Sprite* picture = Sprite::fromFrame(square(400, {200, 100, 0}));
    picture->setPosition({300, 300});
    food->addSprite(picture);
    food->CloneSprite();
    std::vector<float> eaten;
    int bites = 0;
    food->percentCallback = [&](float share) { eaten.push_back(share); };
    food->biteCallback = [&](Point) { ++bites; };
    stage.show(food);
    stage.advance(2);

    // The food covers 100 to 500 on both axes, so this tap misses it and is no bite.
    stage.tap({50, 50});
    stage.tap({300, 300});
    EXPECT_NE(stage.first<Emitter>(), nullptr);
    stage.advance(2);
    EXPECT_EQ(std::pair(bites, stage.sounds().count("eat.mp3")), std::pair(1, 1));
    EXPECT_EQ(stage.first<Emitter>(), nullptr);
    const Image seen = stage.screenshot();
    // The bite is clear through at its centre, has a rim at four fifths of the colour 58 points
    // out, and leaves the food untouched at 80.
    EXPECT_EQ(std::tuple(seen.at(300, 300), seen.at(358, 300), seen.at(380, 300)),
              std::tuple(kBlack, Colour{160, 80, 0}, Colour{200, 100, 0}));
    // The hole right through is about 51 points in radius.
    EXPECT_THAT(eaten, testing::ElementsAre(testing::FloatNear(0.051f, 0.005f)));

    food->setEnable(false);
    stage.tap({200, 200});
    stage.advance(2);
    EXPECT_EQ(std::pair(bites, eaten.size()), std::pair(1, std::size_t{1}));

    food->setEnable(true);
    // Resetting reports a share of 0 through the same callback and fills the hole.
    food->reset();
    stage.advance(4);
    EXPECT_EQ(eaten.back(), 0);
    EXPECT_EQ(stage.screenshot().at(300, 300), (Colour{200, 100, 0}));
    EXPECT_EQ(EatSprite::calcute({3, 1, 1, {kBlack, {9, 9, 9, 10}, {0, 0, 1, 11}}}), 1u);
}

} // namespace
} // namespace vortland
