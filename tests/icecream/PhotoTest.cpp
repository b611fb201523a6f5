/*
 * Plays the group photo, the booth and the fitting of a face on a drawing stage, and judges them
 * by node positions, by pixels and by the sounds heard. Pictures come in as messages pushed
 * through MainThreadCall, as if the platform had answered, and are then turned, scaled or moved by
 * touches. The pixel checks rest on the colours that makePhoto() paints, while FoodData and
 * PeopleData hold the guests and the face number across scenes.
 */
#include "Classes/icecream/FoodData.h"
#include "Classes/icecream/bridges/MainThreadCall.h"
#include "Classes/icecream/creatures/FishNode.h"
#include "Classes/icecream/photo/AdjustLayer.h"
#include "Classes/icecream/photo/CamerLayer.h"
#include "Classes/icecream/photo/PeopleData.h"
#include "engine/assets/Files.h"
#include "tests/icecream/Serving.h"

namespace vortland {
namespace {

class GroupPhoto : public Serving {
protected:
    // Pinches turn and scale the photo about this point, wherever the fingers are.
    static constexpr Point kWindowCentre{322, 461};
    /// The middle of the oval that the head will show.
    static constexpr Point kOval{322, 526};

    // The tap only asks for the album. The answer is pushed by hand, and the two frames let it
    // arrive before the caller looks for its effect.
    void pickFromAlbum(const std::string& path) {
        tap("btn_album");
        MainThreadCall::pushMesssage(kAlbumResult, path);
        stage.step(2);
    }

    CamerSprite* startAdjusting() {
        open("TakePhotoLayer");
        enterBooth();
        pickFromAlbum(makePhoto(800, 800));
        return stage.first<CamerSprite>();
    }

    void leaveBoothBy(std::string_view button) {
        tap(button);
        waitForScene("TakePhotoLayer");
    }

    // Sums over all four clips, as the tests do not fix which one is played. A result of 1 means
    // one praise in all.
    int praises() {
        int heard = 0;
        for (const char* praise : {"good job.mp3", "great.mp3", "well done.mp3", "wonderful.mp3"}) {
            heard += stage.sounds().count(praise);
        }
        return heard;
    }
};

TEST_F(GroupPhoto, GuestsSwimInFromTheirSidesAndTheFigureFollowsTheEighth) {
    // Nine guests with fish1 at both ends: a name that comes twice must still give two nodes.
    for (const char* name : {"fish1", "selkara", "jelly_fish", "shark", "fish2", "shell", "turtle", "fish3", "fish1"}) {
        FoodData::pushFileImage(name);
    }
    open("TakePhotoLayer");
    stage.advance(1.05);
    EXPECT_LT(centreOf("jelly_fish").x, 0);
    EXPECT_GT(centreOf("shark").x, 640);
    // The figure is due between 5.35 and 5.65 seconds after the opening: 1.05 + 4.3 is too early,
    // another 0.3 is enough.
    stage.advance(4.3);
    EXPECT_FALSE(isShown("body"));
    stage.advance(0.3);
    EXPECT_TRUE(isShown("body"));
    EXPECT_EQ(stage.all<FishNode>().size(), 9);
    EXPECT_NEAR(centreOf("selkara").y, 480, 0.1);
    stage.advance(5);
    shot("group");
}

TEST_F(GroupPhoto, AGuestIsTurnedByATapAndMovedByADrag) {
    FoodData::pushFileImage("turtle");
    open("TakePhotoLayer");
    stage.advance(4);
    // A drop at height 20 is too low, so the guest must come to rest at height 100.
    drag("turtle", {60, 20});
    stage.advance(1);
    EXPECT_LT(distance(centreOf("turtle"), {60, 100}), 1);
    EXPECT_EQ(node("temp_pos1")->scaleX(), 1);

    // The second tap follows after 0.2 seconds and must not undo the first: two full turns would
    // bring the scale back to 1.
    tap("turtle");
    stage.advance(0.2);
    tap("turtle");
    stage.advance(1);
    EXPECT_EQ(node("temp_pos1")->scaleX(), -1);

    EXPECT_TRUE(stage.spriteShowing("layoutdata/PNG/body1.png"));
    tap("body_limit");
    EXPECT_TRUE(stage.spriteShowing("layoutdata/PNG/body0.png"));
    shot("princess");
}

TEST_F(GroupPhoto, EveryVisitHasAFaceSlotOfItsOwn) {
    open("TakePhotoLayer");
    enterBooth();
    stage.pressBack();
    waitForScene("TakePhotoLayer");
    EXPECT_EQ(PeopleData::getCamerPeopele(), 10);
    open("TakePhotoLayer");
    EXPECT_EQ(PeopleData::getCamerPeopele(), 30);
}

TEST_F(GroupPhoto, TheHeadShowsWhatWasInTheOvalUntilTheFaceIsDeleted) {
    CamerSprite* photo = startAdjusting();
    pinch(kWindowCentre, 100, 100, -90);
    // The shift is measured after the turn and takes the photo's centre, where its three colours
    // meet, to the middle of the oval.
    stage.drag(kWindowCentre, kWindowCentre + kOval - Stage::centreOf(photo));
    shot("adjusting");
    leaveBoothBy("btn_ok");
    stage.advance(6);
    // A quarter turn clockwise has brought the photo's bottom to the left.
    EXPECT_EQ(seenOn("head", {-8, 0}), kBottom);
    // Likewise the left top quarter is now at the right top, and the right top quarter at the
    // right bottom.
    EXPECT_EQ(seenOn("head", {8, 8}), kLeftTop);
    EXPECT_EQ(seenOn("head", {8, -8}), kRightTop);
    EXPECT_FALSE(isShown("btn_6"));
    EXPECT_EQ(praises(), 1);

    enterBooth();
    shot("saved-face");
    EXPECT_TRUE(stage.sounds().heard("delete photo.mp3"));
    EXPECT_FALSE(isShown("photo_btn_reversal"));
    tap("btn_delete");
    EXPECT_FALSE(std::filesystem::exists(files().writableFolder() / "myHead11.png"));
    EXPECT_TRUE(isShown("photo_btn_reversal"));
    leaveBoothBy("btn_close");
    EXPECT_NE(seenOn("head", {-8, 0}), kBottom);
    EXPECT_TRUE(isShown("btn_6"));
}

TEST_F(GroupPhoto, AFaceThatCouldNotBeSavedIsNotPraised) {
    startAdjusting();
    // Has to come before btn_ok, whose tap sets off the save.
    blockWriting("myHead11.png");
    leaveBoothBy("btn_ok");
    EXPECT_EQ(PeopleData::getCamerPeopele(), 10);
    EXPECT_EQ(praises(), 0);
    EXPECT_TRUE(isShown("btn_6"));
}

TEST_F(GroupPhoto, APhotoTurnsAndGrowsAboutTheWindowsCentreWithinItsLimits) {
    CamerSprite* photo = startAdjusting();
    EXPECT_FLOAT_EQ(photo->scaleX(), 0.8f);
    const Point pinned = photo->fromWorld(kWindowCentre);
    // The span grows by 840, which at the rate worked out in the next test asks for 0.8 + 1.05 =
    // 1.85, so the upper limit of 1.2 must stop it. The angle is anticlockwise and rotation()
    // clockwise, hence -30.
    pinch({150, 300}, 60, 900, 30);
    EXPECT_NEAR(photo->rotation(), -30, 0.1);
    EXPECT_THAT(photo->scaleX(), testing::AllOf(testing::Gt(1.15f), testing::Le(1.2f)));
    // Each pinch takes 380 off the span, or 0.475 off the scale, so four are more than enough to
    // get from 1.2 down to the limit of 0.2.
    for (int i = 0; i < 4; ++i) pinch({120, 300}, 400, 20);
    EXPECT_THAT(photo->scaleX(), testing::AllOf(testing::Ge(0.2f), testing::Lt(0.25f)));
    EXPECT_LT(distance(photo->toWorld(pinned), kWindowCentre), 0.1);

    const Point before = Stage::centreOf(photo);
    stage.drag({40, 400}, {200, 400});
    EXPECT_EQ(Stage::centreOf(photo), before) << "a finger outside the window";
    stage.drag({100, 400}, {630, 400}, 53);
    EXPECT_NEAR(Stage::centreOf(photo).x, 554, 10);
}

TEST_F(GroupPhoto, ACameraPictureThatStartsTooLargeCanStillBeShrunk) {
    stage.show(CamerLayer::create());
    MainThreadCall::pushMesssage(kPictureCaptured, makePhoto(640, 480));
    stage.step(2);
    const CamerSprite* photo = stage.first<CamerSprite>();
    EXPECT_FLOAT_EQ(photo->scaleX(), 1.8f);
    // The size follows the difference of the spans, not their ratio: 160 less takes 0.2 off the
    // scale, while the ratio would give 1.8 * 0.6 = 1.08.
    pinch({120, 300}, 400, 240);
    EXPECT_NEAR(photo->scaleX(), 1.6f, 0.01);

    tap("btn_photo");
    EXPECT_TRUE(stage.first<CamerLayer>());
    EXPECT_FALSE(stage.first<AdjustLayer>());
}

TEST_F(GroupPhoto, NoCameraAndAnUnreadablePictureAreExplained) {
    stage.show(CamerLayer::create());
    stage.advance(1);
    shot("booth");
    tap("btn_camer");
    EXPECT_TRUE(stage.showsText("You have no access to the camera. Please check your device settings and try again"));
    stage.advance(1);
    shot("no-camera");
    answerDialog("btn_ok");
    pickFromAlbum("nowhere.png");
    EXPECT_TRUE(stage.showsText("You have no access to the storage. Please check your device settings and try again"));
}

} // namespace
} // namespace vortland
