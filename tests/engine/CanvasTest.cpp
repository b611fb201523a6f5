/*
 * Draws small scenes into a 200 by 200 window and compares screenshot pixels with colours worked
 * out by hand. The fixture shows one empty root node, tests hang their nodes on it, and each
 * reading takes a new screenshot, so a changed property shows up without an explicit step. Two
 * tests also change the design size of the director's view, which alters how points map to pixels.
 */
#include "engine/render/Canvas.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Files.h"
#include "engine/core/Random.h"
#include "engine/scene/Gauge.h"
#include "engine/scene/Label.h"
#include "tests/support/Stage.h"

#include <gtest/gtest.h>

namespace vortland {
namespace {

constexpr Colour kRed{255, 0, 0};
constexpr Colour kBlue{0, 0, 255};
constexpr int kSide = 200;

Texture* plain(Colour colour, int side) {
    return Texture::fromImage({side, side, 1, std::vector(static_cast<std::size_t>(side) * side, colour)});
}

class Drawing : public testing::Test {
protected:
    // Takes y counted up from the bottom, as nodes do, while image rows count down from the top: y
    // 0 reads row 199.
    Colour seenAt(int x, int y) { return stage.screenshot().at(x, kSide - 1 - y); }

    Stage stage{{.window = {kSide, kSide}, .drawing = true}};
    // Must stay below stage, because members are initialised in order and this one calls into it.
    Node* root = stage.show(Node::create());
};

TEST_F(Drawing, BatchingNeverChangesThePicture) {
    const std::array colours{kRed, kBlue, kWhite};
    const std::array<Ref<Texture>, 3> textures{plain(kRed, 10), plain(kBlue, 10), plain(kWhite, 10)};
    // Painted by hand in the same order as the sprites are added, so where squares overlap the
    // later one wins. A batcher that swapped two overlapping sprites would differ here.
    Image expected{kSide, kSide, 1, std::vector(std::size_t{kSide} * kSide, kBlack)};
    for (int i = 0; i < 600; ++i) {
        const int x = randomInt(0, kSide - 10);
        const int y = randomInt(0, kSide - 10);
        // A sprite is placed by its centre, so adding 5 makes its 10 pixels start at x and y.
        root->addAt(Sprite::fromTexture(textures[i % 3]), {static_cast<float>(x + 5), static_cast<float>(y + 5)});
        for (int row = 0; row < 10; ++row) std::fill_n(&expected.at(x, kSide - 1 - y - row), 10, colours[i % 3]);
    }
    EXPECT_TRUE(stage.screenshot().pixels == expected.pixels);
    // Neighbouring sprites never share a texture, so drawing strictly in order would take about
    // 600 switches. Staying below 60 needs sprites that do not overlap to be grouped.
    EXPECT_LT(canvas().textureSwitches(), 60);
}

TEST_F(Drawing, ATrimmedFrameKeepsItsPlaceAndMirrorsInsideItsBox) {
    const auto folder = files().writableFolder();
    Image page{40, 40, 2, std::vector(1600, kRed)};
    // Colours rows 20 to 39, the lower half of the page.
    std::fill_n(&page.at(0, 20), 800, kBlue);
    ASSERT_TRUE(writePng(page, folder / "page.png"));
    ASSERT_TRUE(replaceFile(folder / "page.plist", R"(<plist><dict><key>pages</key><array><dict>
        <key>picture</key><string>page.png</string>
        <key>frames</key><dict><key>flag</key><string>0 0 40 40 10 0 100 100</string></dict>
        </dict></array></dict></plist>)"));
    assets().loadSheet((folder / "page.plist").string());

    Sprite* flag = root->addAt(Sprite::fromFrame("flag"), {50, 50});
    EXPECT_EQ(flag->size(), (Size{100, 100}));
    EXPECT_EQ(seenAt(20, 95), kRed);
    EXPECT_EQ(seenAt(20, 85), kBlue);
    // Mirroring happens inside the whole 100 by 100 box, not the trimmed picture, so what stood at
    // (20, 95) moves to (80, 5).
    flag->setFlippedX(true);
    flag->setFlippedY(true);
    EXPECT_EQ(seenAt(20, 95), kBlack);
    EXPECT_EQ(seenAt(80, 5), kRed);
}

TEST_F(Drawing, OpacityReachesChildrenOnlyWhenAsked) {
    Sprite* parent = root->addAt(Sprite::fromTexture(plain(kBlue, 20)), {100, 100});
    // The parent's corner is at (90, 90), so the child is centred on (110, 100) and spans x 100 to
    // 120. Its z of -1 puts it behind the parent, which hides it up to x 110.
    parent->addAt(Sprite::fromTexture(plain(kRed, 20)), {20, 10}, -1);
    EXPECT_EQ(seenAt(105, 100), kBlue);
    parent->setOpacity(51);
    // An opacity of 51 is a fifth of 255: a fifth of the blue is 51, over four fifths of the
    // child's full red, 204.
    EXPECT_EQ(seenAt(105, 100), (Colour{204, 0, 51}));
    parent->setFadesChildren(true);
    EXPECT_EQ(seenAt(115, 100), (Colour{51, 0, 0}));
}

TEST_F(Drawing, GaugesShowTheirShare) {
    struct Case {
        Gauge::Sweep sweep;
        int litX, litY, darkX, darkY;
    };
    // At 30 percent the straight gauge ends at x 60. The clockwise one covers 108 degrees from the
    // top, so at x 195 its edge lies near y 69, between the two points read.
    for (const Case& each :
         {Case{Gauge::Sweep::rightwards, 55, 100, 65, 100}, Case{Gauge::Sweep::clockwise, 195, 80, 195, 60},
          Case{Gauge::Sweep::anticlockwise, 5, 195, 105, 195}}) {
        // Each gauge covers the whole window, so one left behind would light up the dark points of
        // the next.
        root->removeChildren();
        root->addAt(make<Gauge>(SpriteFrame::of(plain(kRed, kSide)), each.sweep), {100, 100})->setPercentage(30);
        EXPECT_EQ(seenAt(each.litX, each.litY), kRed);
        EXPECT_EQ(seenAt(each.darkX, each.darkY), kBlack);
    }
}

TEST_F(Drawing, AWindowOfAnotherShapeGetsBarsAndTouchesFollow) {
    View& view = director().view();
    // A 100 by 50 design fits at scale 2 and fills 200 by 100 pixels, leaving bars of 50 below and
    // above. The layer is scaled by 3 so that it would spill into the bars if nothing cut it off.
    view.setDesignSize({100, 50});
    root->add(ColourLayer::create(kRed))->setScale(3);
    EXPECT_EQ(seenAt(100, 49), kBlack);
    EXPECT_EQ(seenAt(100, 50), kRed);
    EXPECT_EQ(seenAt(100, 150), kBlack);
    EXPECT_EQ(view.toWorld({200, 50}), (Point{100, 50}));
}

TEST_F(Drawing, TextWrapsAndItsInkFillsTheMeasuredBoxAtAnyScale) {
    Label* label = root->add(Label::create("HHHH HHHH", {.size = 12}));
    // One point narrower than the text needs, which forces a break at the space.
    const Label* wrapped = Label::create(label->text(), {.size = 12, .width = label->size().width - 1});
    EXPECT_FLOAT_EQ(wrapped->size().height, 2 * label->size().height);

    for (const float side : {200.0f, 90.0f}) {
        director().view().setDesignSize({side, side});
        label->setPosition({side / 2, side / 2});
        const Image shot = stage.screenshot();
        std::set<int> inked;
        for (int pixel = 0; pixel < kSide * kSide; ++pixel) {
            // The remainder is the pixel's column. The set is sorted, so its ends are the leftmost
            // and rightmost inked columns.
            if (shot.pixels[pixel].red > 128) inked.insert(pixel % kSide);
        }
        ASSERT_FALSE(inked.empty());
        const float scale = kSide / side;
        EXPECT_NEAR(*inked.rbegin() - *inked.begin(), label->size().width * scale, 3 * scale);
        EXPECT_NEAR((*inked.rbegin() + *inked.begin()) / 2.0, kSide / 2.0, 2);
    }
}

} // namespace
} // namespace vortland
