/*
 * Exercises the shared screens as a player would, by tapping widgets found by name, pressing the
 * back key and letting time pass. Small test screens are built from JSON layouts, so the base
 * classes run with known buttons and no game art. The overlay, the dialog and the back key work
 * through static callbacks, which outlive a scene, so several tests check what is left of them
 * once a screen has gone.
 */
#include "Classes/common/RuntimePermission/RuntimePermissionManager.h"
#include "Classes/common/SoundPlayer.h"
#include "Classes/common/ads/ZK_adLoadingLayer.h"
#include "Classes/common/screens/AblumLayer.h"
#include "Classes/common/screens/BaseHomeLayer.h"
#include "Classes/common/screens/MainScene.h"
#include "Classes/common/screens/MyDialog.h"
#include "engine/assets/Files.h"
#include "engine/input/Input.h"
#include "tests/support/LayoutSource.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

namespace vortland {
namespace {

using testing::ElementsAre;

constexpr const char* kClick = "sound/general/button_general.mp3";
constexpr const char* kButtons = R"({"each": {"button": "hand.png"}, "children": [
    {"name": "btn_home", "at": [100, 800]}, {"name": "btn_more", "at": [540, 800]}, {"name": "btn_play", "at": [320, 500]},
    {"name": "btn_privacy", "at": [100, 200], "sound": "sound/ding.mp3"}, {"name": "btn_next", "at": [540, 200]}]})";

class TestStep final : public BaseStepLayer {
public:
    // The layout goes into studioLayer, where the base class looks for its widgets. The default is
    // an empty layout, so such a step has no buttons of its own.
    static TestStep* create(std::string_view json = "{}") {
        TestStep* step = make<TestStep>();
        step->studioLayer = step->add(StudioLayer::create(layoutFile(json)));
        return step;
    }

    void hum() { loopSoundId = SoundPlayer::getInstance()->playEffectLoop("sound/oven1.mp3"); }

    // Names of the widgets whose release got as far as the screen itself, past the shared
    // handlers.
    std::vector<std::string> released;

private:
    void touchEnd(Widget* widget) override { released.push_back(widget->name()); }
};

// Makes the class available by name, which is how TestHome's nextLayerName leads to it.
const auto kClassInfo = DynClassInfo::of<TestStep>("TestStep");
const RegistHelp kListed("0 TestStep", [] { return TestStep::create(); });
// Globals of one file are initialised from top to bottom, so this entry comes second. The scene
// list test relies on the first one being kept, as a bare Layer would not be a TestStep.
const RegistHelp kListedAgain("0 TestStep", Layer::create);

class TestHome final : public BaseHomeLayer {
    void init() override {
        BaseHomeLayer::init();
        studioLayer = add(StudioLayer::create(layoutFile(kButtons)));
        nextLayerName = "TestStep";
        privacyUrl = "https://example.org/privacy";
    }
    void showAdsCallBack() override { AdLoadingLayerBase::showLoading<ZK_adLoadingLayer>(false, nullptr, 9999); }
};

struct Screens : testing::Test {
    // The static callback may hold references to a test's local variables, so it must not last
    // into the next test.
    ~Screens() override { BaseStepLayer::keyBack = nullptr; }

    Node* node(std::string_view name) { return director().scene()->find(name); }
    void showOverlay(std::function<void()> continuation) {
        // The continuation is stored before the overlay is asked for, and replaces one that is
        // still waiting.
        AdLoadingLayerBase::loadingDoneCallback = std::move(continuation);
        AdLoadingLayerBase::showLoading<ZK_adLoadingLayer>(false, nullptr, 9999);
    }

    Stage stage{{.window = {640, 960}}};
};

TEST_F(Screens, ALayoutsWidgetsGetTheirFeedbackSoundAndCallback) {
    StudioLayer* layer = stage.show(StudioLayer::create(layoutFile(R"({"children": [
        {"name": "plain", "button": "hand.png", "at": [100, 100]}, {"name": "box", "checkBox": "hand.png", "at": [300, 100]},
        {"name": "own", "button": "hand.png", "at": [500, 100], "children": [{"sound": "sound/ding.mp3"}]}]})")));
    std::vector<std::string> clicked;
    layer->clickCallback = [&](Widget* widget) { clicked.push_back(widget->name()); };

    for (const char* name : {"plain", "own", "box"}) stage.tap(node(name));
    EXPECT_LT(node("box")->scaleY(), 1);
    // The plain button makes the general click, the second one is given its own sound by a child,
    // and the check box adds neither.
    EXPECT_EQ(std::pair(stage.sounds().count(kClick), stage.sounds().count("sound/ding.mp3")), std::pair(1, 1));
    stage.advance(1);
    EXPECT_EQ(std::pair(node("box")->scaleX(), node("box")->scaleY()), std::pair(1.f, 1.f));

    layer->setClickAction(kClickActionNone);
    // Without a click action the button keeps its size, but its callback still runs. With
    // setIsChange(true) not even the callback does, so "own" is missing at the end of the list.
    stage.tap(node("plain"));
    EXPECT_EQ(node("plain")->scaleY(), 1);
    layer->setIsChange(true);
    stage.tap(node("own"));
    EXPECT_THAT(clicked, ElementsAre("plain", "own", "box", "plain"));
}

TEST_F(Screens, AnAnimationWithoutAnEndFunctionInheritsTheOneThatHasNotRun) {
    StudioLayer* layer = stage.show(StudioLayer::create(MyDialog::oneBtnPath));
    int ends = 0;
    layer->playAction("in", [&] { ++ends; });
    // The second animation cuts off the first before its end function has run. Passing null hands
    // that function on, and it runs once, not once for each animation.
    layer->playAction("out", nullptr, true);
    stage.advance(2);
    EXPECT_EQ(ends, 1);

    stage.expectProblem("absent.csb");
    layer->initWithFile("absent.csb");
    // With no layout loaded the end function is not called, so the count stays at 1.
    layer->playAction("in", [&] { ++ends; });
    stage.advance(1);
    EXPECT_TRUE(layer->children().empty());
    EXPECT_EQ(std::tuple(ends, layer->playNodeSound("showAudio"), layer->getPosinWord("popup_bg")),
              std::tuple(1, kNoSound, Point{}));
}

TEST_F(Screens, ADialogBlocksTheScreenAndAnswersOnceAfterItHasLeft) {
    TestStep* step = stage.show(TestStep::create(kButtons));
    int backs = 0;
    BaseStepLayer::keyBack = [&] { return ++backs > 0; };
    stage.advance(2);

    std::vector<int> results;
    for (const std::string_view answer : {"btn_yes", "btn_no", "the back key"}) {
        MyDialog* dialog = MyDialog::create("Really?", MyDialog::twoBtnPath);
        // A dialog that still had a parent when it answered would be noted as -1.
        dialog->callback = [&](MyDialog* closed, int result) { results.push_back(closed->parent() ? -1 : result); };
        director().scene()->add(dialog);
        // The back key comes before the dialog has finished arriving, and must not close it.
        stage.pressBack();
        stage.advance(1);
        ASSERT_TRUE(stage.showsText("Really?"));
        EXPECT_EQ(dialog->bgWidget.get(), node("popup_bg"));
        // This button belongs to the step screen behind, which must not feel the tap.
        stage.tap(node("btn_home"));

        // No node is called "the back key", so that round falls through to the key itself. It
        // answers 1, the same as btn_no.
        node(answer) ? stage.tap(node(answer)) : stage.pressBack();
        // The dialog has been answered and is on its way out, so a second answer must be dropped.
        stage.pressBack();
        stage.tap(node("btn_yes"));
        stage.advance(1);
    }
    EXPECT_THAT(results, ElementsAre(0, 1, 1));
    EXPECT_EQ(stage.sounds().count("sound/general/popup.mp3"), 3);
    EXPECT_TRUE(step->released.empty());
    // The screen's own back handler has not run while dialogs were up. It gets its turn with the
    // next press.
    EXPECT_EQ(backs, 0);
    stage.pressBack();
    EXPECT_EQ(backs, 1);
}

TEST_F(Screens, AStepScreenFliesInItsSideButtonsAndSharedHandlersComeFirst) {
    TestStep* step = stage.show(TestStep::create(kButtons));
    step->hum();
    stage.advance(0.1);
    // The buttons come in one after the other: at 0.1 s the left one has started from beyond the
    // left edge, while the right one is still hidden.
    EXPECT_TRUE(node("btn_home")->isVisible() && node("btn_home")->position().x < 0);
    EXPECT_FALSE(node("btn_more")->isVisible());
    stage.advance(0.1);
    EXPECT_TRUE(node("btn_more")->isVisible() && node("btn_more")->position().x > 640);
    stage.advance(1.9);
    EXPECT_EQ(node("btn_more")->position(), (Point{540, 800}));
    EXPECT_GT(node("btn_next")->scaleX(), 1.05f);

    int shared = 0;
    BaseStepLayer::insertBtnClick("btn_home", [&](Widget*) { ++shared; });
    // Null does not replace the handler registered before it, otherwise the count would stay at 0.
    // A button with a shared handler does not reach touchEnd.
    BaseStepLayer::insertBtnClick("btn_home", nullptr);
    for (const char* name : {"btn_home", "btn_more"}) stage.tap(node(name));
    EXPECT_EQ(shared, 1);
    EXPECT_THAT(step->released, ElementsAre("btn_more"));

    EXPECT_EQ(stage.sounds().looping().size(), 1u);
    // Leaving the screen has to stop the loop whose id hum() stored.
    stage.show(Scene::create());
    EXPECT_TRUE(stage.sounds().looping().empty());
}

TEST_F(Screens, TheBackgroundCoversTheScreenAndALargeScreenGetsTheFinerPicture) {
    const std::string folder = files().writableFolder();
    ASSERT_TRUE(writePng(Image::blank(320, 600), folder + "/bg.png") &&
                writePng(Image::blank(4, 4), folder + "/bg_h.png"));
    const std::string json = R"({"children": [{"name": "bg", "sprite": ")" + folder + R"(/bg.png"}]})";
    stage.show(TestStep::create(json));
    // Covering takes the larger of 640 / 320 = 2 and 960 / 600 = 1.6, so part of the height is cut
    // off.
    EXPECT_EQ(node("bg")->scaleY(), 2);
    EXPECT_TRUE(node("bg")->children().empty());

    director().view().setWindowPixels({1536, 2048});
    stage.show(TestStep::create(json));
    // Covering the screen with another scene and returning makes it enter twice. The finer picture
    // must still be added just once.
    director().pushScene(Scene::create());
    stage.step();
    director().popScene();
    stage.step();
    ASSERT_EQ(node("bg")->children().size(), 1u);
    EXPECT_EQ(stage.spriteShowing(folder + "/bg_h.png")->scaleX(), 0.5f);
}

TEST_F(Screens, PlayLeadsThroughTheOverlayToTheRegisteredScreen) {
    stage.show(make<TestHome>());
    stage.tap(node("btn_privacy"));
    stage.tap(node("btn_play"));
    // The overlay is still up at 2.9 s, so neither the link nor the exit dialog may open. The one
    // address in the list is from the tap before play.
    stage.advance(2.9);
    stage.tap(node("btn_privacy"));
    stage.pressBack();
    EXPECT_THAT(stage.openedUrls(), ElementsAre("https://example.org/privacy"));
    EXPECT_EQ(stage.first<MyDialog>(), nullptr);
    EXPECT_FALSE(stage.sounds().heard("sound/start.mp3"));

    stage.advance(1);
    EXPECT_NE(stage.first<TestStep>(), nullptr);
    EXPECT_TRUE(stage.sounds().heard("sound/start.mp3") && AdsManager::getInstance()->bannerShown);
}

TEST_F(Screens, TheHomeScreensBackKeyEndsTheAppOnlyWhenConfirmed) {
    stage.show(make<TestHome>());
    for (const char* answer : {"btn_no", "btn_yes"}) {
        EXPECT_FALSE(director().isQuitting());
        stage.pressBack();
        stage.advance(1);
        ASSERT_TRUE(stage.showsText("Are you sure you want to exit this game?"));
        // Answering no leaves the app running, so the loop can ask a second time.
        stage.tap(node(answer));
        stage.advance(1);
    }
    EXPECT_TRUE(director().isQuitting());
    EXPECT_FALSE(input().isEnabled());
}

TEST_F(Screens, ASecondRequestReusesTheOverlayAndRestartsItsClock) {
    Scene* scene = stage.show(Scene::create());
    std::string events;
    scene->listenTo("ADS_SHOW", [&] { events += "show "; });
    scene->listenTo("ADS_CLOSE", [&] { events += "close"; });
    showOverlay([&] { events += "first "; });
    stage.advance(2);
    // This continuation replaces itself while it runs, and asks for another wait.
    showOverlay([&, word = std::string(100, 'x')] {
        showOverlay([&] { events += "third "; });
        events += word.substr(99) + " ";
    });
    // It is 4.9 s since the first request but 2.9 s since the second, so the wait has begun anew.
    // The first continuation was replaced and does not run.
    stage.advance(2.9);
    EXPECT_EQ(stage.all<ZK_adLoadingLayer>().size(), 1u);
    EXPECT_EQ(events, "show ");
    stage.advance(10);
    // The third wait goes on under the same overlay, so show and close are sent once each.
    EXPECT_EQ(events, "show x third close");
}

TEST_F(Screens, TheOverlayRunsThroughAPauseAndNeverOutstaysItsScene) {
    stage.show(Scene::create());
    int continued = 0;
    showOverlay([&] { ++continued; });
    stage.advance(1);
    director().pause();
    // At 2.5 s the wait is not over. It ends by 3.5 s although the director is still paused, so
    // the overlay cannot depend on the scene's clock.
    stage.advance(1.5);
    EXPECT_EQ(continued, 0);
    stage.advance(1);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(stage.first<ZK_adLoadingLayer>(), nullptr);
    director().resume();

    showOverlay([&] { ++continued; });
    stage.advance(1);
    stage.show(Scene::create());
    // The continuation is dropped with the scene, so it cannot run later in a screen that did not
    // ask for it.
    EXPECT_FALSE(AdLoadingLayerBase::loadingDoneCallback);
    stage.advance(5);
    EXPECT_EQ(continued, 1);
}

TEST_F(Screens, WithoutJavaThePhotoPanelStaysUsable) {
    input().setEnabled(false);
    stage.show(AblumLayer::create())->setRender(RenderTexture::of({}, screenSize()));
    stage.advance(0.2);
    EXPECT_FALSE(input().isEnabled());
    stage.advance(0.5);
    // The close button has to come last, because it takes the panel away. Input is switched off
    // again while the panel leaves.
    for (const char* name : {"btn_ablum", "btn_share", "btn_close"}) stage.tap(node(name));
    EXPECT_FALSE(input().isEnabled());
    stage.advance(0.5);
    EXPECT_TRUE(input().isEnabled());
    EXPECT_TRUE(director().scene()->children().empty());
}

TEST_F(Screens, WithoutJavaEachBridgeLogsItsFailure) {
    EXPECT_FALSE(AdsManager::getInstance()->showAds(kTypeInterstitialAds));
    QZSystemFunction().showMoreGame();
    RuntimePermissionManager::getInstance()->requestRuntimePermissions(1);
    for (const std::string call : {"AAdsManagerJni::showAds", "SystemFunctionManager::showMoreGame",
                                   "RuntimePermissionJNI::requestRuntimePermissions"}) {
        EXPECT_THAT(stage.log(), testing::Contains(testing::HasSubstr("from jni: " + call + "() failed!")));
    }
}

TEST_F(Screens, TheSceneListOpensAScreenAndThatGetsAWayBack) {
    stage.launch(App::scenes);
    stage.advance(1);
    EXPECT_FALSE(stage.showsText("MainScene"));
    stage.tap(node("0 TestStep"));
    stage.advance(3);
    ASSERT_NE(stage.first<TestStep>(), nullptr);
    // The step's layout is empty, so this one button is the way back that the scene list added.
    EXPECT_EQ(stage.all<Button>().size(), 1u);
    stage.tap({30, 930});
    EXPECT_NE(stage.first<MainScene>(), nullptr);
}

TEST_F(Screens, MusicIsNotRestartedAndOnlyItsIdStopsALoop) {
    SoundPlayer& player = *SoundPlayer::getInstance();
    // Asking for the track that is already playing does nothing, so three requests make two
    // starts.
    for (const char* track : {"sound/bg.mp3", "sound/bg.mp3", "sound/win.mp3"}) player.playBackGroundMusic(track);
    EXPECT_EQ(stage.sounds().musicStarts, 2);
    const SoundId loop = player.playEffectLoop("sound/oven1.mp3");
    player.stopAllEffect();
    EXPECT_EQ(stage.sounds().looping().size(), 1u);
    player.stopEffectLoop(loop);
    EXPECT_TRUE(stage.sounds().looping().empty());
}

} // namespace
} // namespace vortland
