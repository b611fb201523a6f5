/*
 * Plays whole orders, from the customer's request through making, decorating and eating to the
 * group photo, with JavaStage answering for camera and album. The first test goes round twice and
 * checks the saved ice cream and the posed face by their pixels. The others follow the camera's
 * opening and closing, and see that input returns however a picture fails. FoodData carries the
 * saved pictures from one order to the next.
 */
#include "Classes/common/screens/MyDialog.h"
#include "Classes/icecream/FoodData.h"
#include "Classes/icecream/photo/AdjustLayer.h"
#include "Classes/icecream/photo/CamerLayer.h"
#include "engine/input/Input.h"
#include "tests/icecream/Serving.h"
#include "tests/support/JavaStage.h"
#include "tests/support/OrderPlayer.h"

namespace vortland {
namespace {

class WithJava : public Serving {
protected:
    // Drawing is on because the tests read pixels, and the window has to be kWindow for the places
    // they touch.
    WithJava() : Serving(std::make_shared<JavaStage>(StageSetup{.window = kWindow, .drawing = true})) {}

    /// Takes two decorations, moves them aside, shrinks one, and looks for them in the picture that is saved.
    void decorate() {
        constexpr int kStrawberry = 0, kWhale = 3;
        waitForPage();
        // Measured from this corner, the same offsets find the decorations on the screen and in
        // the saved picture.
        const Point corner = node("cone_bg")->toWorld({});
        const Point left{-30, 120}, right{230, 120};
        const ZMB::MultiSprite* berry = take(kStrawberry);
        stage.drag(Stage::centreOf(berry), corner + left, 60);
        const ZMB::MultiSprite* whale = take(kWhale);
        stage.drag(Stage::centreOf(whale), corner + right, 60);
        pinch(corner + right, 100, 35);
        EXPECT_LT(whale->scaleX(), 0.6f);
        shot("arranged" + std::to_string(FoodData::getFileImages().size()));
        finishDecorating();

        const Result<Image> saved = readPng(FoodData::getCupName());
        ASSERT_TRUE(saved);
        const auto savedAt = [&](Point inArea) {
            // The saved area begins 160 to the left of the corner, and density turns its units
            // into pixels: the berry at x -30 is found at column 130 * density. Rows count from
            // the top, hence the height minus y.
            const Point pixel = (inArea + Point{160, 0}) * saved->density;
            return saved->at(static_cast<int>(pixel.x), saved->height - static_cast<int>(pixel.y));
        };
        const Colour onBerry = savedAt(left + Point{0, 4});
        const Colour onWhale = savedAt(right + Point{-6, 3});
        EXPECT_GT(onBerry.red, onBerry.blue + 80);
        EXPECT_GT(onWhale.blue, onWhale.red + 80);
        EXPECT_EQ(savedAt(right + Point{-36, -10}).alpha, 0) << "the whale reached this far before the pinch";
    }

    void eat() {
        eatUp();
        tap("btn_next");
        waitForScene("TakePhotoLayer");
    }

    void poseUsing(std::string_view button) {
        enterBooth();
        // Scripted before the tap that asks for it; the same answer serves the camera and the
        // album.
        JavaStage::script("picture", makePhoto(720, 960));
        tap(button);
        waitForScene<AdjustLayer>();
        // Pulls the photo down by 85, so that the place where its colours meet falls in the middle
        // of the head. The three checks around that middle rely on it.
        stage.drag({320, 500}, {320, 415});
        tap("btn_ok");
        waitForScene("TakePhotoLayer");
        stage.advance(6);
        EXPECT_EQ(seenOn("head", {-15, 15}), kLeftTop);
        EXPECT_EQ(seenOn("head", {15, 15}), kRightTop);
        EXPECT_EQ(seenOn("head", {0, -15}), kBottom);
        shot("posed");
        tap("btn_next");
        waitForScene("GetNeedLayer");
    }
};

TEST_F(WithJava, TwoWholeOrdersComeRoundToTheNextRequest) {
    playToRequest();
    chooseCustomer("left_bg");
    ASSERT_TRUE(OrderPlayer(stage, {.balls = 3}).playTo("IceDecLayer"));
    decorate();
    EXPECT_THAT(FoodData::getCupName(), testing::EndsWith("/ice1.png"));
    eat();
    poseUsing("btn_album");

    chooseCustomer("right_bg");
    // This order leads to the other decorating screen and later poses by the camera instead of the
    // album, so the two rounds cover both ways of each.
    ASSERT_TRUE(OrderPlayer(stage, {.flavour = 5}).playTo("IceOneDecLayer"));
    decorate();
    EXPECT_THAT(FoodData::getCupName(), testing::EndsWith("/ice2.png"));
    eat();
    poseUsing("btn_camer");

    EXPECT_EQ(FoodData::getFileImages().size(), 2);
    chooseCustomer("right_bg");
    waitForScene("MakeStep1Layer");
}

TEST_F(WithJava, TheCameraIsOpenOnlyWhileItsScreenIsThere) {
    open("TakePhotoLayer");
    JavaStage::script("picture", makePhoto(72, 96));
    // Drops the calls made so far, because the check at the end compares the whole list.
    JavaStage::takeCalls();
    enterBooth();
    EXPECT_FALSE(isShown("curtain"));
    EXPECT_EQ(seenOn("take_photo_bg_1"), kBlack) << "the hole for the live picture";
    tap("btn_camer");
    waitForScene<AdjustLayer>();
    // In the list below, btn_camer closes the camera and turns multi-touch on, btn_reset opens the
    // camera again and turns multi-touch off, and the back key closes it for good.
    tap("btn_reset");
    stage.pressBack();
    waitForScene("TakePhotoLayer");
    EXPECT_EQ(JavaStage::takeCalls(),
              "openCamera[] closeCamera[] setMultTouch[true] openCamera[] setMultTouch[false] closeCamera[]");
}

TEST_F(WithJava, InputComesBackWhateverTheCameraDoes) {
    open("TakePhotoLayer");
    enterBooth();
    // An empty answer, a path to no file, and no answer at all. For the last one the game has to
    // give up by itself, within the 11 seconds allowed below.
    for (const char* answer : {"", "/no/such/picture.jpg", "silence"}) {
        JavaStage::script("picture", answer);
        tap("btn_camer");
        waitUntil(
            "an explanation", [this] { return stage.first<MyDialog>(); }, 11);
        EXPECT_TRUE(input().isEnabled()) << answer;
        answerDialog("btn_ok");
    }

    // The script still says "silence", so input stays off until the scene is taken away.
    tap("btn_camer");
    EXPECT_FALSE(input().isEnabled());
    director().popScene();
    stage.step();
    EXPECT_TRUE(input().isEnabled());
}

} // namespace
} // namespace vortland
