/*
 * Checks the calls between the game and its Java side: which calls go out, what the answers turn
 * into, and in which frame they reach the scene. JavaStage plays the Java side, where script()
 * sets the answers, takeCalls() hands over the calls noted since it was last asked, and log()
 * holds the messages. Pictures that were asked for are delivered by the next step(), so a test can
 * remove the asker in between.
 */
#include "Classes/common/ads/AdsManager.h"
#include "Classes/common/jni/JavaCall.h"
#include "Classes/common/screens/AblumLayer.h"
#include "Classes/common/systemfunction/EventMotionCotrol.h"
#include "Classes/icecream/bridges/AlumnAdapter.h"
#include "Classes/icecream/bridges/CameraHelper.h"
#include "engine/render/Photo.h"
#include "tests/support/JavaStage.h"

#include <gmock/gmock.h>

#include <thread>

namespace vortland {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Notes the size of each picture that reaches it; no size stands for null.
struct Receiver final : CaptureCallback {
    void completeCapture(Texture* picture) override { sizes.push_back(picture ? picture->size() : Size{}); }

    std::vector<Size> sizes;
};

struct Bridges : testing::Test {
    /// Makes a photo, and has the camera and the album answer with it.
    std::filesystem::path offerPhoto(const std::string& name, int width) {
        // The height is 20 for every photo, so the width alone tells them apart in what the
        // receiver notes.
        std::filesystem::path file = stage.picturesFolder() / name;
        EXPECT_TRUE(writeJpeg(Image::blank(width, 20), file));
        stage.script("picture", file);
        return file;
    }

    JavaStage stage{{.window = {640, 960}}};
    Receiver receiver;
};

TEST_F(Bridges, PicturesComeFromAJavaThreadAndReachTheSceneInOrderInTheNextFrame) {
    CameraHelper& camera = *CameraHelper::getInstance();
    camera.delegate = &receiver;
    EXPECT_TRUE(camera.isCameraEnable());
    camera.open();
    // JNI's own form of UTF-8 writes an emoji differently from standard UTF-8, so this path is
    // found only if it is converted properly on its way.
    offerPhoto("me 🐠 süß.jpg", 30);
    camera.capture();
    offerPhoto("album.jpg", 40);
    AlumnAdapter::getInstance()->openAlumn(&director().backstage(),
                                           [&](Texture* picture) { receiver.completeCapture(picture); });
    offerPhoto("again.jpg", 50);
    camera.capture();
    // Closing the camera must not cancel pictures that were already asked for: all three still
    // arrive.
    camera.close();

    EXPECT_EQ(stage.takeCalls(), "openCamera[] closeCamera[]");
    EXPECT_TRUE(receiver.sizes.empty());
    stage.step();
    EXPECT_THAT(receiver.sizes, ElementsAre(Size{30, 20}, Size{40, 20}, Size{50, 20}));
}

TEST_F(Bridges, NoPictureAndADamagedOneReachTheSceneAsNull) {
    CameraHelper::getInstance()->delegate = &receiver;
    // Nothing has been offered yet, so this capture is answered without a picture.
    CameraHelper::getInstance()->capture();
    const std::filesystem::path file = offerPhoto("cut.jpg", 300);
    // The file still begins like a proper JPEG; only its last ten bytes are missing, so the damage
    // lies at the very end.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 10);
    CameraHelper::getInstance()->capture();
    stage.step();
    EXPECT_THAT(receiver.sizes, ElementsAre(Size{}, Size{}));
}

TEST_F(Bridges, APictureForASceneThatHasGoneIsDropped) {
    offerPhoto("late.jpg", 30);
    Node* asker = stage.show(Node::create());
    AlumnAdapter::getInstance()->openAlumn(asker, [&](Texture* picture) { receiver.completeCapture(picture); });
    // The asker goes after the request and before the frame that would deliver the answer.
    asker->remove();
    {
        // The end of this block destroys the receiver. The helper must forget it by then, or the
        // step below would deliver to an object that is gone.
        Receiver shortLived;
        CameraHelper::getInstance()->delegate = &shortLived;
        CameraHelper::getInstance()->capture();
    }
    EXPECT_EQ(CameraHelper::getInstance()->delegate, nullptr);
    stage.step();
    EXPECT_TRUE(receiver.sizes.empty());
}

TEST_F(Bridges, AnExceptionOrAMissingMethodIsLoggedAndTheNextCallWorks) {
    // A ready ad would be shown, so the false below is due to the exception alone.
    stage.script("ready4", "yes");
    stage.script("throw", "showAds");
    EXPECT_FALSE(AdsManager::getInstance()->showAds(kTypeInterstitialAds));
    EXPECT_THAT(stage.log(), Contains(HasSubstr("IllegalStateException: scripted failure of showAds")));

    EXPECT_FALSE(CameraHelper::getInstance()->swapFrontAndBackCameras());
    EXPECT_THAT(stage.log(), Contains("from jni: JNI: swapFrontAndBackCameras method not exit!"));
    EXPECT_FALSE(callStaticJava("com/common/Nothing", {"at", "()V"}).called);

    // A Java exception left pending would spoil the next JNI call, so this plain call shows that
    // the failures above were cleared away.
    EventMotionCotrol::setMultTouch(true);
    EXPECT_EQ(stage.takeCalls(), "showAds[4] setMultTouch[true]");
}

TEST_F(Bridges, AnotherThreadIsAttachedForItsCalls) {
    // The Java VM does not know a thread started in C++ until it is attached. The join makes sure
    // that the call is over before it is looked for.
    std::thread([] { EventMotionCotrol::setMultTouch(false); }).join();
    EXPECT_EQ(stage.takeCalls(), "setMultTouch[false]");
}

// Shows that the other tests would notice a warning.
TEST_F(Bridges, AMisuseOfJniIsReported) {
    JNIEnv& env = *JNIHelper::getJNIEnv();
    stage.expectProblem("JNI call made with exception pending");
    // The failed lookup leaves an exception pending, and the next FindClass is the misuse.
    // DeleteLocalRef and ExceptionClear are allowed in that state, and the latter leaves the
    // thread usable again.
    env.FindClass("com/common/Nothing");
    env.DeleteLocalRef(env.FindClass("java/lang/String"));
    env.ExceptionClear();
}

TEST_F(Bridges, ThePhotoPanelSavesOnlyWhatWasPermittedWhileItIsThere) {
    // Counts files at any depth and leaves out folders, which may be made without a picture being
    // saved.
    const auto savedFiles = [&] {
        return std::ranges::count_if(std::filesystem::recursive_directory_iterator(stage.picturesFolder()),
                                     [](const auto& entry) { return entry.is_regular_file(); });
    };
    AblumLayer* panel = stage.show(AblumLayer::create());
    panel->setRender(RenderTexture::of({}, {64, 96}));
    stage.advance(1);

    stage.tap(panel->find("btn_ablum"));
    stage.answerPermission(false);
    stage.advance(1);
    EXPECT_THAT(stage.log(), Contains("-------->anroid runtime permisson was not  granted,requestcode = 1"));

    // The second request is left open until the panel has closed. The permission granted after
    // that must not save anything.
    stage.tap(panel->find("btn_share"));
    EXPECT_EQ(stage.takeCalls(), "requestRuntimePermissions[1] requestRuntimePermissions[2]");
    stage.tap(panel->find("btn_close"));
    stage.advance(1);
    EXPECT_EQ(stage.first<AblumLayer>(), nullptr);
    stage.answerPermission(true);
    stage.advance(1);
    EXPECT_EQ(savedFiles(), 0);
}

} // namespace
} // namespace vortland
