/*
 * Checks what lies over each step: the way home, the back key, the hints and the photo button. A
 * step made for these tests stands in for a real one, with a loop that it never ends itself. The
 * fixture shows it before each test, and the tests use the overlay on top and look at what becomes
 * of the step, its sound and its nodes.
 */
#include "Classes/common/screens/AblumLayer.h"
#include "Classes/common/screens/MyDialog.h"
#include "Classes/icecream/StepScene.h"
#include "Classes/icecream/UILayer.h"
#include "Classes/icecream/opening/HomeLayer.h"
#include "engine/input/Input.h"
#include "tests/icecream/Parlour.h"

namespace vortland {
namespace {

using testing::IsEmpty;

/// A step that stirs for ever.
class EndlessStep final : public StepScene {
public:
    EndlessStep() : StepScene({.layout = "GetNeedLayer.csb", .backdrop = Backdrop::parlour, .photoButton = true}) {}

private:
    // Nothing in this step stops the loop, so silence can come only from leaving it.
    void start() override { startLoop("sound/stir the batter.mp3"); }
};

class Overlay : public Parlour {
protected:
    // The member below is set before this body runs, so the step is already on the stage when time
    // moves on.
    explicit Overlay(Pixels pixels = Pixels::none) : Parlour(pixels) { stage.advance(0.2); }

    // Held weakly, so a test sees whether the step is still alive and does not keep it so.
    Weak<EndlessStep> step = stage.show(make<EndlessStep>());
};

TEST_F(Overlay, HomeAsksFirstAndEndsTheStepsSound) {
    tap("btn_home_ui");
    answerDialog("btn_no");
    stage.advance(5);
    EXPECT_TRUE(step && step->isOnStage());
    EXPECT_EQ(stage.sounds().looping().size(), 1);

    tap("btn_home_ui");
    answerDialog("btn_yes");
    waitForScene<HomeLayer>();
    stage.step();
    EXPECT_THAT(stage.sounds().looping(), IsEmpty());
}

TEST_F(Overlay, AStepThatEndsOnTheWayHomeDoesNotTurnTheChildBack) {
    tap("btn_home_ui");
    answerDialog("btn_yes");
    stage.advance(1);
    // The way home has already begun, so this request must be dropped. The same call works below
    // once home has been reached, so the lock does not last.
    goToScene("CrossLayer", SceneChange::fade);
    waitForScene<HomeLayer>();

    goToScene("CrossLayer", SceneChange::fade);
    waitForScene("CrossLayer");
}

TEST_F(Overlay, TheBackKeyOffersARestartOnceTheTitleCardHasBeenSeen) {
    // The step was shown without the title card, so the key does nothing yet; playing from the
    // launch changes that.
    stage.pressBack();
    EXPECT_FALSE(stage.first<MyDialog>());

    playToRequest();
    stage.pressBack();
    stage.advance(1);
    EXPECT_EQ(stage.all<MyDialog>().size(), 1);
    EXPECT_TRUE(stage.showsText("Do you want to start over with a new game?"));
    answerDialog("btn_yes");
    waitForScene<HomeLayer>();
}

TEST_F(Overlay, HintsComeAndGo) {
    UILayer* overlay = stage.first<UILayer>();
    const std::size_t children = overlay->children().size();
    // Hiding when no hint is there must take nothing away.
    overlay->hideHit();
    overlay->showHit();
    overlay->showTipMove();
    // One of the four stays until it is hidden; the other three leave by themselves within three
    // seconds.
    EXPECT_EQ(overlay->children().size(), children + 4);
    stage.advance(3);
    EXPECT_EQ(overlay->children().size(), children + 1);
    overlay->hideHit();
    EXPECT_EQ(overlay->children().size(), children);
}

class Snapshot : public Overlay {
protected:
    // The test reads a colour from the screen, so the stage has to draw.
    Snapshot() : Overlay(Pixels::drawn) {}

    static constexpr Colour kMarker{255, 0, 255};

    /// A node that would cover the whole picture.
    void addCover(const char* name, bool visible) {
        Node* cover = node("layout")->add(ColourLayer::create(kMarker));
        cover->setName(name);
        cover->setVisible(visible);
    }
};

TEST_F(Snapshot, LeavesButtonsOutOfThePictureAndEveryNodeAsItWas) {
    // Two covers start out shown and one hidden. Afterwards each must be as it was, so simply
    // showing everything again would be wrong.
    addCover("eat_again", true);
    addCover("btn_change", true);
    addCover("btn_next", false);
    tap("btn_image_ui");
    // The picture is being taken, so touches are off until the panel is there, which is also what
    // the wait below goes by.
    EXPECT_FALSE(input().isEnabled());
    for (const char* name : {"eat_again", "btn_change", "bg", "btn_home_ui"}) EXPECT_TRUE(isShown(name)) << name;
    for (const char* name : {"btn_next", "finger"}) EXPECT_FALSE(isShown(name)) << name;
    EXPECT_EQ(director().scene()->scaleX(), 1);

    waitUntil("the panel", [] { return input().isEnabled(); });
    const Colour middle = stage.screenshot().at(320, 400);
    // The covers have as much red as blue, 255 of each, so one left in the photo could not pass.
    EXPECT_GT(middle.blue, middle.red + 80) << "the photo should show the water";
    tap("btn_close");
    waitUntil("the panel to go", [this] { return !stage.first<AblumLayer>(); });
    EXPECT_TRUE(input().isEnabled());
}

} // namespace
} // namespace vortland
