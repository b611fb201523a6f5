// Everything here is judged on real pixels.
#include "engine/layout/Emitter.h"
#include "engine/motion/Actions.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sketch.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transitions.h"
#include "engine/scene/WaveGrid.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

namespace vortland {
namespace {

constexpr Colour kRed{255, 0, 0};
constexpr Colour kBlue{0, 0, 255};

// Layers are placed by their lower-left corner, so the origin of the rect can be used as the
// position unchanged.
Node* box(Rect rect, Colour colour = kRed) {
    Node* node = ColourLayer::create(colour);
    node->setSize(rect.size);
    node->setPosition(rect.origin);
    return node;
}

struct Effects : testing::Test {
    // Renders a new picture on every call and flips y, since row 0 of the image is the top: y 0
    // reads row 399.
    Colour pixel(int x, int y) { return stage.screenshot().at(x, 399 - y); }
    long count(Colour colour) { return std::ranges::count(stage.screenshot().pixels, colour); }

    /// Red squares of 20 points, with these further keys.
    Emitter* squares(const std::string& keys) {
        const std::string picture = folder.path() / "white.png";
        // The picture is plain white so that the colour key alone decides what is seen, and the
        // size key, not these 2 pixels, sets how large a particle is drawn.
        EXPECT_TRUE(writePng({2, 2, 1, std::vector(4, kWhite)}, picture));
        Result<ParticleFile> file =
            ParticleFile::parse("<plist><dict><key>picture</key><string>" + picture +
                                "</string><key>size</key><real>20</real><key>fade</key><real>1</real>"
                                "<key>colours</key><string>#ff0000</string>" +
                                keys + "</dict></plist>");
        EXPECT_TRUE(file) << file.reason();
        return scene->addAt(make<Emitter>(*file), {100, 100});
    }

    ScratchFolder folder;
    Stage stage{{.window = {400, 400}, .drawing = true}};
    Scene* scene = stage.show(Scene::create());
};

std::string key(std::string_view name, float value) {
    return fmt::format("<key>{}</key><real>{}</real>", name, value);
}

TEST_F(Effects, ClipsNestInvertAndFollowAStencilThatMoves) {
    ClipNode* outer = scene->add(ClipNode::create(box({{0, 0}, {200, 200}})));
    Node* holes = Node::create();
    holes->add(box({{0, 0}, {100, 100}}));
    // An alpha of 20 out of 255 is about 0.08, below the threshold of 0.1, so this box does not
    // count as part of the stencil and cuts no hole.
    holes->add(box({{100, 100}, {100, 100}}, {255, 255, 255, 20}));
    outer->add(ClipNode::create(holes, {.inverted = true, .alphaThreshold = 0.1f}))->add(box({{}, {400, 400}}, kBlue));

    // The outer clip shows 200 by 200 and the one effective hole takes a quarter of it. No red may
    // appear, because stencils only shape the content and are not drawn themselves.
    EXPECT_EQ(count(kBlue), 3 * 100 * 100);
    EXPECT_EQ(count(kRed), 0);
    EXPECT_EQ(pixel(50, 50), kBlack);
    // Only the outer stencil moves. It ends over 200 to 400, clear of the hole, so a full square
    // of blue shows.
    outer->stencil()->run(moveBy(0.1f, {200, 200}));
    stage.advance(0.2);
    EXPECT_EQ(count(kBlue), 200 * 200);
    EXPECT_EQ(pixel(300, 300), kBlue);
}

TEST_F(Effects, ARenderTextureIsUprightAndKeepsItsSizeThroughAFile) {
    RenderTexture* picture =
        RenderTexture::of({box({{0, 0}, {30, 10}}), nullptr, box({{0, 30}, {10, 10}}, kBlue)}, {30, 40});
    const Image image = picture->image();
    // The image has two pixels to the point, 60 by 80 in all, with row 0 at the top. Blue at y 30
    // to 40 therefore fills rows 0 to 19, and red at y 0 to 10 fills rows 60 to 79.
    EXPECT_EQ(std::tuple(image.at(1, 1), image.at(1, 78), image.at(58, 1)), std::tuple(kBlue, kRed, kTransparent));

    ASSERT_TRUE(picture->savePng(folder.path() / "picture.png"));
    EXPECT_FALSE(picture->savePng(folder.path() / "no folder/picture.png"));
    Sprite* shown = scene->addAt(Sprite::fromFile((folder.path() / "picture.png").string()), {15, 20});
    // The file is 60 by 80 pixels, so getting 30 by 40 points back shows that the scale survived
    // the saving.
    EXPECT_EQ(shown->size(), (Size{30, 40}));
    EXPECT_EQ(std::pair(pixel(5, 35), pixel(25, 5)), std::pair(kBlue, kRed));
}

TEST_F(Effects, WavesBendThePictureStayWhenStoppedAndEndFlat) {
    WaveGrid* grid = scene->add(WaveGrid::create());
    grid->add(box({{100, 100}, {200, 100}}));
    grid->add(box({{100, 200}, {200, 100}}, kBlue));
    const Image flat = stage.screenshot();

    // The first argument is the length in seconds, so the reading at 0.5 falls well inside the
    // run.
    grid->run(WaveGrid::waves(2, 20, 3, 30));
    stage.advance(0.5);
    const Image bent = stage.screenshot();
    EXPECT_NE(bent.pixels, flat.pixels);
    EXPECT_EQ(std::pair(pixel(200, 150), pixel(200, 250)), std::pair(kRed, kBlue));
    // Bending shifts edges but roughly keeps the area, hence a wide margin around 20000 pixels.
    EXPECT_NEAR(count(kRed), 200 * 100, 2500);
    stage.advance(0.2);
    EXPECT_NE(stage.screenshot().pixels, bent.pixels);

    // Stopping freezes the bend as it stands instead of flattening it. A wave has to run to its
    // end, as the next one does, before the picture equals the first screenshot again.
    grid->stopActions();
    const Image stopped = stage.screenshot();
    stage.advance(0.2);
    EXPECT_EQ(stage.screenshot().pixels, stopped.pixels);
    grid->run(WaveGrid::waves(1, 20, 3, 30));
    stage.advance(1.1);
    EXPECT_EQ(stage.screenshot().pixels, flat.pixels);
}

TEST_F(Effects, AFadeGoesThroughItsColour) {
    scene->add(ColourLayer::create(kRed));
    Scene* next = Scene::holding(ColourLayer::create(kBlue));
    director().replaceScene(FadeTransition::create(0.8f, next, kWhite));
    // The first half of the 0.8 seconds goes from red to white and the second from white to blue.
    // At 0.2 the red is half way to white, so green stands near 128; at 0.4 only white is seen.
    stage.advance(0.2);
    EXPECT_EQ(pixel(9, 9).red, 255);
    EXPECT_NEAR(pixel(9, 9).green, 128, 3);
    stage.advance(0.2);
    EXPECT_EQ(pixel(9, 9), kWhite);
    stage.advance(0.2);
    EXPECT_EQ(pixel(9, 9).blue, 255);
    stage.advance(0.2);
    EXPECT_EQ(director().scene(), next);
}

TEST_F(Effects, APageTurnsAwayFromItsLowerRightCorner) {
    scene->add(ColourLayer::create(kRed));
    Scene* next = Scene::holding(ColourLayer::create(kBlue));
    director().replaceScene(PageTurnTransition::create(1.2f, next));
    stage.step();
    EXPECT_GT(count(kRed), 400 * 400 - 100);
    stage.advance(0.55);
    EXPECT_EQ(std::pair(pixel(5, 395), pixel(398, 1)), std::pair(kRed, kBlue));
    // One step, 0.55 and 0.61 come to about 1.18 seconds, just short of the 1.2 the turn takes.
    // The old page must be out of sight by then, or it would vanish with a jump when the next
    // scene takes over.
    stage.advance(0.61);
    EXPECT_EQ(count(kRed), 0);
    stage.step();
    EXPECT_EQ(director().scene(), next);
}

TEST_F(Effects, ASketchDrawsRoundDotsSquarePointsAndCurves) {
    Sketch* sketch = scene->add(Sketch::create());
    sketch->addDot({50, 50}, 20, kBlue);
    sketch->addPoint({150, 50}, 40, kRed);
    // Half way along, the cubic curve is at y (200 + 3 * 400 + 3 * 400 + 200) / 8 = 350 and x 200.
    // The black pixel ten points lower shows that the curve is a line and not a filled shape.
    sketch->addCurve({0, 200}, {0, 400}, {400, 400}, {400, 200}, 200, kWhite);
    // The dot's 20 is a radius, giving about 1256 pixels, whereas the point's 40 is the length of
    // a side.
    EXPECT_NEAR(count(kBlue), 3.14 * 20 * 20, 30);
    EXPECT_EQ(count(kRed), 40 * 40);
    EXPECT_EQ(std::pair(pixel(200, 350), pixel(200, 340)), std::pair(kWhite, kBlack));
    sketch->clear();
    EXPECT_EQ(count(kBlack), 400 * 400);
}

TEST_F(Effects, ParticlesFlyFromWhereTheyWereBornAndTheEmitterMayGoWithTheLast) {
    Emitter* emitter = squares(key("burst", 1) + key("angle", 90) + key("speed", 100) + key("life", 2));
    emitter->removeWhenDone();
    stage.advance(0.5);
    // Moved while the particle is in flight. The particle still rises 100 points in its first
    // second from where it was born, to (100, 200), so it must not follow the emitter.
    emitter->setPosition({300, 100});
    stage.advance(0.5);
    EXPECT_EQ(pixel(100, 200), kRed);
    EXPECT_EQ(count(kRed), 20 * 20);
    // Brings the clock to 2.1 seconds, past the life of 2, so the last particle is gone and the
    // emitter has removed itself.
    stage.advance(1.1);
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(Effects, AnEmitterKeepsItsRateItsDurationAndItsLimit) {
    Emitter* steady = squares(key("rate", 10) + key("life", 100) + key("warm", 1) + key("duration", 3));
    Emitter* flood = squares(key("rate", 100000) + key("burst", 100000));
    stage.advance(1);
    // Ten particles from the warm second and ten from the one just played. With a life of 100 none
    // of them dies during the test.
    EXPECT_NEAR(steady->particleCount(), 20, 1);
    EXPECT_EQ(flood->particleCount(), 2000u);

    flood->stop();
    stage.advance(4);
    // The warm second counts towards the duration of 3, so the total stops at 30 and not 40.
    EXPECT_NEAR(steady->particleCount(), 30, 1);
    EXPECT_EQ(flood->particleCount(), 0u);
    flood->restart();
    stage.step();
    EXPECT_EQ(flood->particleCount(), 2000u);

    const std::string start = "<plist><dict><key>picture</key><string>a</string>";
    // One zero life, one negative rate, one unknown key and one value that is written out as
    // "nan". Each must fail the parse instead of being skipped or replaced by a default.
    for (const std::string& mistake : {key("life", 0), key("rate", -1), key("rat", 1), key("speed", NAN)}) {
        EXPECT_FALSE(ParticleFile::parse(start + mistake + "</dict></plist>")) << mistake;
    }
}

} // namespace
} // namespace vortland
