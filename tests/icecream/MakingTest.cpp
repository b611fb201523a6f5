/*
 * Plays the scenes in which an ice cream is made, from the first mixing step to the machine, up to
 * the decorating that follows. OrderPlayer acts as the child: it carries a scene on until a tool
 * is ready or the next scene has come, and the tests step in between to do something awkward. A
 * tool that is ready can be used, and one that has done its work no longer is. Much attention goes
 * to looping sounds, which must stop when the hand is lifted or the scene is left.
 */
#include "Classes/icecream/FoodData.h"
#include "Classes/icecream/SceneChain.h"
#include "engine/core/Random.h"
#include "engine/scene/Gauge.h"
#include "tests/icecream/Parlour.h"
#include "tests/support/OrderPlayer.h"

namespace vortland {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class Making : public Parlour {
protected:
    // Changes without a transition and returns once the scene has settled, so a test can start in
    // the middle of an order.
    void open(std::string_view className) {
        goToScene(className, SceneChange::atOnce);
        waitForScene(className);
    }

    void playUntilReady(std::string_view tool) {
        // An assertion here would only leave this helper and let the test run on with a tool that
        // is not ready; throwing ends the test and names the tool.
        if (!child.playUntil([&] { return OrderPlayer::isReady(tool); })) throw std::runtime_error(std::string(tool));
    }

    // Casting to a reference throws if the node is no sprite, so a wrong name cannot pass as an
    // empty picture.
    std::string_view pictureOf(std::string_view name) { return dynamic_cast<Sprite&>(*node(name)).frameName(); }
    // The flavours are told apart by tag, which is the same number that FoodData keeps as "color".
    Node* flavour(int number) { return node("color_bg")->childTagged(number); }

    OrderPlayer child{stage, {}};
};

TEST_F(Making, AConeOrderAndThenAMachineOrderArePlayedFromTheLoadingScreen) {
    playToRequest();
    chooseCustomer("left_bg");
    playUntilReady("heavycream");

    const Point place = centreOf("heavycream");
    drag("heavycream", {200, 700});
    stage.advance(1);
    EXPECT_EQ(centreOf("heavycream"), place) << "a miss springs back";
    EXPECT_TRUE(isShown("heavycream_shadow"));

    playUntilReady("bowl_mac");
    child.stir("bowl_mac", centreOf("bowl_mac"), 3);
    // The mixer is let go with the work half done, so the twenty seconds after the pause must not
    // finish it.
    child.letGo();
    stage.goToBackground();
    stage.comeToForeground();
    stage.advance(20);
    EXPECT_TRUE(OrderPlayer::isReady("bowl_mac")) << "a pause whips nothing";

    for (const char* next : {"MakeStep2Layer", "MakeStep3Layer", "MakeStep4Layer", "MakeStep5Layer", "IceDecLayer"}) {
        ASSERT_TRUE(child.playTo(next)) << next;
        // Asked at each change of scene, so a loop carried over from the step before is caught
        // where it happens.
        EXPECT_THAT(stage.sounds().looping(), IsEmpty());
    }
    EXPECT_EQ(FoodData::getHamIndex(), 1);

    OrderPlayer sibling(stage, {.flavour = 20});
    for (const char* next : {"GetNeedLayer", "MakeIcecreamLayer", "IceOneDecLayer"})
        ASSERT_TRUE(sibling.playTo(next)) << next;
    EXPECT_EQ(FoodData::getNameIndex("color"), 20);
    EXPECT_THAT(stage.sounds().looping(), IsEmpty());

    // The machine order lies between the two cones, so this one shows that orders alternate. Two
    // balls leave the index at 0, where the first order left it at 1.
    ASSERT_TRUE(OrderPlayer(stage, {.balls = 2}).playOrder()) << "the next order is a cone again";
    EXPECT_EQ(FoodData::getHamIndex(), 0);
}

TEST_F(Making, EveryStepCanBeFinishedAfterTwoFingersHaveRunWild) {
    const std::vector<std::pair<const char*, const char*>> steps{
        {"MakeStep1Layer", "MakeStep2Layer"}, {"MakeStep2Layer", "MakeStep3Layer"},
        {"MakeStep3Layer", "MakeStep4Layer"}, {"MakeStep4Layer", "MakeStep5Layer"},
        {"MakeStep5Layer", "IceDecLayer"},    {"MakeIcecreamLayer", "IceOneDecLayer"}};
    // Fingers come down below the overlay's buttons, and may then leave the window.
    const auto scribble = [this] {
        const int finger = randomInt(0, 1);
        const Point anywhere{randomFloat(-200, 840), randomFloat(-200, 1160)};
        // Two of the four values fall to the default, so half the events are moves and a quarter
        // each are presses and releases. Nothing keeps them in order: a finger may be released
        // without having been pressed.
        switch (randomInt(0, 3)) {
        case 0: return stage.press({randomFloat(0, 640), randomFloat(0, 840)}, finger);
        case 1: return stage.release(anywhere, finger);
        default: return stage.move(anywhere, finger);
        }
    };
    for (const auto& [step, next] : steps) {
        for (int round = 0; round < 4; ++round) {
            open(step);
            const auto isOver = [&] { return child.sceneName() != step; };
            for (int bout = 0; bout < 400 && !isOver(); ++bout) {
                for (int i = 0; i < 60 && !isOver(); ++i) scribble();
                // Both fingers are lifted before the child plays on, so that its own touches do
                // not meet one that is still down.
                for (const int finger : {0, 1}) stage.release({}, finger);
                // One bout seldom settles anything, so the answer is ignored. The step counts as
                // stuck only when 400 bouts have not ended it.
                std::ignore = child.playUntil(isOver, 0.5);
            }
            ASSERT_TRUE(isOver()) << step << " is stuck";
            waitForScene(next);
            EXPECT_THAT(stage.sounds().looping(), IsEmpty()) << step;
        }
    }
}

TEST_F(Making, LoopingSoundsEndWhenTheChildGoesHomeInTheMiddleOfThem) {
    const auto stirring = [this](const char* tool, const char* vessel) {
        // The names are copied into the returned function, because the parameters are gone by the
        // time it is called.
        return [=, this] {
            playUntilReady(tool);
            stage.advance(1);
            child.stir(tool, centreOf(vessel), 0.5);
        };
    };
    const auto running = [this](const char* sound) {
        return [=, this] { ASSERT_TRUE(child.playUntil([&] { return stage.sounds().heard(sound); })); };
    };
    const std::vector<std::tuple<const char*, std::function<void()>, const char*>> cases{
        {"MakeIcecreamLayer", running("Pouring sauce.mp3"), "Pouring sauce.mp3"},
        {"MakeStep1Layer", stirring("bowl_mac", "bowl"), "stir machine1.mp3"},
        {"MakeStep2Layer", stirring("spoon", "limit_1"), "stir the batter.mp3"},
        {"MakeStep3Layer", stirring("knife", "glassbox"), "stir the batter.mp3"},
        {"MakeStep4Layer", running("oven1.mp3"), "oven1.mp3"}};
    for (const auto& [step, begin, sound] : cases) {
        SCOPED_TRACE(step);
        open(step);
        begin();
        // Exactly one loop may be running, and it must be the one belonging to this step;
        // otherwise the silence at the end would prove nothing.
        EXPECT_THAT(stage.sounds().looping(), ElementsAre(EndsWith(sound)));
        // The second finger goes home, since after stirring the first is still holding the tool.
        stage.press(centreOf("btn_home_ui"), 1);
        stage.release(centreOf("btn_home_ui"), 1);
        stage.advance(1);
        stage.press(centreOf("btn_yes"), 1);
        stage.release(centreOf("btn_yes"), 1);
        waitUntilShown("btn_play");
        EXPECT_THAT(stage.sounds().looping(), IsEmpty());
    }
}

TEST_F(Making, TheMixerStaysInTheBowlAndShortStrokesAddUp) {
    open("MakeStep1Layer");
    playUntilReady("bowl_mac");
    // Far beyond the bowl in both directions, so the positions that follow are the opposite
    // corners of the area the mixer may move in.
    drag("bowl_mac", {2000, 2000});
    EXPECT_EQ(node("bowl_mac")->position(), (Point{469, 366}));
    drag("bowl_mac", {-2000, -2000});
    EXPECT_EQ(node("bowl_mac")->position(), (Point{238, 275}));

    int strokes = 0;
    // Progress has to survive letting go: seven short strokes finish the bowl. The bound of 20
    // ends the loop if they never add up.
    for (; strokes < 20 && OrderPlayer::isReady("bowl_mac"); ++strokes) {
        child.stir("bowl_mac", centreOf("bowl_mac"), 1);
        child.letGo();
        EXPECT_THAT(stage.sounds().looping(), IsEmpty());
        stage.advance(2);
    }
    EXPECT_EQ(strokes, 7);
}

TEST_F(Making, ASpoonThatIsHeldStillStopsStirringUntilItMovesAgain) {
    open("MakeStep1Layer");
    playUntilReady("spoon");
    const Point grip = centreOf("spoon");
    stage.press(grip);
    stage.move(grip + Point{20, 0});
    // Even one unit is movement. The finger then stays down without moving, and the sound has to
    // stop by itself although nothing was released.
    stage.move(grip + Point{21, 0});
    EXPECT_THAT(stage.sounds().looping(), ElementsAre(EndsWith("stir the batter.mp3")));
    stage.advance(20);
    EXPECT_THAT(stage.sounds().looping(), IsEmpty());
    stage.move(grip);
    EXPECT_THAT(stage.sounds().looping(), ElementsAre(EndsWith("stir the batter.mp3")));
}

TEST_F(Making, ThePearlTakesFourTapsAndABowlKeepsItsFirstColour) {
    open("MakeStep2Layer");
    playUntilReady("shell");
    for (int taps = 1; taps <= 6; ++taps) {
        tap("shell");
        // Silent for three taps and heard at the fourth; the count stays at 1 for the fifth and
        // sixth, so further taps do nothing.
        EXPECT_EQ(stage.sounds().count("sui.mp3"), taps >= 4 ? 1 : 0);
    }
    playUntilReady("foodcoloring_blue");
    const Point home = centreOf("foodcoloring_green");
    drag("foodcoloring_blue", "smallbowl1");
    // The bowl is already blue, so the green bottle has to go back to its place without pouring.
    drag("foodcoloring_green", "smallbowl1");
    stage.advance(3);
    EXPECT_EQ(centreOf("foodcoloring_green"), home);

    ASSERT_TRUE(child.playUntil([this] { return stage.sounds().heard("done.mp3"); }));
    const Node* stirred = stage.spriteShowing("layoutdata/PNG/icecream1/smallbowl_blue3.png");
    ASSERT_TRUE(stirred);
    // The blue picture must hang in the bowl that both bottles were dragged to; elsewhere it would
    // say nothing about which colour won.
    EXPECT_EQ(stirred->parent(), node("smallbowl1"));
}

TEST_F(Making, TheSpoonScoopsOnlyFromABowlThatHasArrivedAndPoursOnlyWhenFull) {
    open("MakeStep3Layer");
    playUntilReady("spoon");
    // The bowl has not arrived yet, so the spoon stays empty, and taking it on to the glass box
    // must pour nothing.
    stage.drag(centreOf("spoon"), centreOf("smallbowl_temp"), 1);
    stage.advance(3);
    stage.drag(centreOf("spoon"), centreOf("glassbox"), 1);
    stage.advance(3);
    EXPECT_FALSE(isShown("spoon_in"));
    EXPECT_FALSE(isShown("glassbox_0"));

    // The second visit finds the spoon full, so the scraping is heard once for two tries.
    for (int tries = 0; tries < 2; ++tries) {
        drag("spoon", "smallbowl_temp");
        stage.advance(3);
    }
    EXPECT_EQ(stage.sounds().count("scrape_ice.mp3"), 1);

    playUntilReady("knife");
    EXPECT_THAT(pictureOf("glassbox_0"), EndsWith("white_cream.png"));
    EXPECT_THAT(pictureOf("glassbox_4"), EndsWith("purple_cream.png"));
    EXPECT_FALSE(OrderPlayer::isReady("spoon"));
}

TEST_F(Making, TheKnobRattlesOnlyWhileItIsTurnedAndStartsTheIceBoxOnce) {
    open("MakeStep4Layer");
    playUntilReady("time_in");
    stage.advance(1);
    // Too short a turn: the knob rattles while it is held, and letting go leaves silence instead
    // of starting the box.
    child.turnKnob(96);
    EXPECT_NEAR(node("time_in")->rotation(), 96, 0.1);
    EXPECT_THAT(stage.sounds().looping(), ElementsAre(EndsWith("gear_01.mp3")));
    child.letGo();
    EXPECT_THAT(stage.sounds().looping(), IsEmpty());

    child.turnKnob(300);
    child.letGo();
    // This is the only loop left, so the rattling has ended as the box began.
    EXPECT_THAT(stage.sounds().looping(), ElementsAre(EndsWith("oven1.mp3")));
    EXPECT_EQ(stage.sounds().count("ding.mp3"), 1);
    waitUntil("the hearts", [this] { return stage.sounds().count("done.mp3") == 2; });
    EXPECT_EQ(node("glassbox_in")->children().size(), 200U);
}

TEST_F(Making, TheNextButtonComesAfterTwoBallsEvenIfTheScooperIsCaughtOnItsWayHome) {
    // Starts from the other value, so that the 0 at the end must have been set by this scene.
    FoodData::setHamIndex(1);
    open("MakeStep5Layer");
    ASSERT_TRUE(child.playUntil([this] { return isShown("cone_in2"); }));
    EXPECT_FALSE(isShown("btn_next"));
    waitUntil("the scooper", [] { return OrderPlayer::isReady("scooper"); });
    // The button is due while the scooper is on its way. Tapping the button must then lock the
    // scooper, or it could go on serving while the scene is left.
    tap("scooper");
    waitUntilShown("btn_next");
    stage.advance(1);
    tap("btn_next");
    EXPECT_FALSE(OrderPlayer::isReady("scooper"));
    waitForScene("IceDecLayer");
    EXPECT_EQ(FoodData::getHamIndex(), 0);
}

TEST_F(Making, TheFlavoursScrollByAPageAndTheLastChoiceBeforeTheLeverCounts) {
    open("MakeIcecreamLayer");
    stage.advance(2);
    stage.tap(flavour(3));
    EXPECT_FALSE(stage.sounds().heard("choose.mp3")) << "the cone is not there yet";

    waitUntilShown("cone_down");
    const Point first = Stage::centreOf(flavour(0));
    // A page has two rows of six cells, 65 by 37, with equal gaps between them and at the edges.
    // Across, 640 - 390 = 250 makes seven gaps of about 35.7, so the first centre is at 68.2.
    // Upwards, 210 - 74 = 136 makes three gaps of about 45.3; the upper row lies two gaps and one
    // and a half cells up, at 146.2.
    EXPECT_NEAR(first.x, 32.5f + (640 - 390) / 7.0f, 0.01);
    EXPECT_NEAR(first.y, 55.5f + 2 * (210 - 74) / 3.0f, 0.01);
    stage.tap(flavour(3));
    drag("color_bg_down", {-2000, 500});
    // However far the finger goes, the list moves by one page of twelve, so flavour 12 now stands
    // where flavour 0 stood.
    EXPECT_NEAR(distance(Stage::centreOf(flavour(12)), first), 0, 0.01);

    stage.tap(flavour(23));
    EXPECT_EQ(stage.spriteShowing("png/choose.png")->parent(), flavour(23));
    tap("btn_limit");
    // The lever has been pulled, so neither this choice nor the second pull may change anything;
    // 23 stays, and the falling cream and the gauge show it too.
    stage.tap(flavour(12));
    tap("btn_limit");
    EXPECT_EQ(FoodData::getNameIndex("color"), 23);
    EXPECT_THAT(pictureOf("ice_fall2"), EndsWith("cream_fall/23_2.png"));
    ASSERT_EQ(stage.all<Gauge>().size(), 1U);
    EXPECT_THAT(stage.first<Gauge>()->frameName(), EndsWith("icecream/23.png"));
    waitForScene("IceOneDecLayer");
}

} // namespace
} // namespace vortland
