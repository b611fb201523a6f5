/*
 * Puts the parlour's animated creatures and drifting tokens on a stage and checks what a player
 * would notice: voices, movement, carried tools, taps and the way a pupil follows a finger. Time
 * passes only as the stage is advanced, so the tests compare positions between chosen moments or
 * wait for a condition. The tables name animations and slots exactly as the creatures' art data
 * does.
 */
#include "Classes/icecream/creatures/BabyEyes.h"
#include "Classes/icecream/creatures/DriftingToken.h"
#include "Classes/icecream/creatures/FishNode.h"
#include "tests/icecream/Parlour.h"

namespace vortland {
namespace {

class Creatures : public Parlour {
protected:
    template <class T>
    T* showAt(T* shown, Point position = {320, 480}) {
        shown->setPosition(position);
        return stage.show(shown);
    }

    /// Where each picture of the running scene is.
    std::vector<Point> pose() const {
        std::vector<Point> places;
        for (const Sprite* part : stage.all<Sprite>()) places.push_back(Stage::centreOf(part));
        return places;
    }
};

TEST_F(Creatures, EachHasItsVoiceAndMovesInEveryAnimationToTheEnd) {
    const struct {
        const char *name, *voice;
        std::vector<const char*> animations;
    } cast[] = {
        {"fish1", "fish2.mp3", {"you", "newAnimation_1"}},
        {"fish2", "fish.mp3", {"you", "newAnimation_1"}},
        {"fish3", "fish.mp3", {"you", "newAnimation"}},
        {"turtle", "turtle.mp3", {"you", "newAnimation_1"}},
        {"shark", "shark.mp3", {"newAnimation_1", "box", "xiao"}},
        {"shell", "shell.mp3", {"you", "newAnimation", "newAnimation_1"}},
        {"jelly_fish", "jelly_fish.mp3", {"you", "newAnimation_1", "newAnimation_2"}},
        {"selkara",
         "selkara.mp3",
         {"newAnimation_hello", "newAnimation_hello_nothing", "newAnimation_hello_bowl", "newAnimation_hello_cone",
          "newAnimation_hello_eat", "newAnimation_1_smile"}},
    };
    for (const auto& [name, voice, animations] : cast) {
        FishNode* creature = showAt(FishNode::create(name));
        const std::string voiceFile = std::string("sound/selkara/") + voice;
        // fish2 and fish3 share a voice, so the count is compared with its earlier value and not
        // with 1.
        const int calls = stage.sounds().count(voiceFile);
        creature->playCreatureSound();
        EXPECT_EQ(stage.sounds().count(voiceFile), calls + 1) << name;
        for (const char* animation : animations) {
            bool complete = false;
            creature->playAction(animation, 1);
            creature->setCompletionListener([&] { complete = true; });
            stage.advance(0.4);
            // Two poses 0.2 seconds apart must differ, so an animation that completes without
            // moving anything still fails.
            const std::vector<Point> earlier = pose();
            stage.advance(0.2);
            EXPECT_NE(pose(), earlier) << name << ' ' << animation;
            // The listener refers to a variable of this round, so the round must not end before it
            // has fired.
            waitUntil(animation, [&] { return complete; });
        }
    }
}

TEST_F(Creatures, AToolIsSeenOnlyWhileItIsCarried) {
    const struct {
        const char *bearer, *animation, *slot;
    } loads[] = {
        {"selkara", "newAnimation_hello_bowl", "bowl1"}, {"selkara", "newAnimation_hello_bowl", "heavycream_cup"},
        {"selkara", "newAnimation_hello_cone", "cone"},  {"turtle", "newAnimation_1", "图层_3999"},
        {"jelly_fish", "newAnimation_1", "图层_188"},    {"jelly_fish", "newAnimation_2", "图层_188"},
        {"fish1", "newAnimation_1", "glassbox"},         {"fish2", "newAnimation_1", "vanilla"}};
    for (const auto& [name, animation, slot] : loads) {
        SCOPED_TRACE(slot);
        FishNode* bearer = showAt(FishNode::create(name));
        const auto* tool = dynamic_cast<Sprite*>(bearer->slotDisplay(slot));
        ASSERT_TRUE(tool);
        bearer->playAction(animation, FishNode::kForever);
        EXPECT_TRUE(tool->isShown());
        bearer->swim();
        EXPECT_FALSE(tool->isShown());

        // An emptied slot shows the placeholder picture and keeps it when the same animation runs
        // again, even a second into it.
        bearer->emptySlot(slot);
        bearer->playAction(animation, FishNode::kForever);
        stage.advance(1);
        EXPECT_EQ(tool->frameName(), "png/temp.png");
    }
}

TEST_F(Creatures, ABubbleReportsOneTapAndAPearlEveryTapWhileEnabled) {
    // Returns how many of three taps are reported, after checking that a disabled token reports
    // none.
    const auto reportsOfThreeTaps = [this](DriftingToken* token) {
        int reports = 0;
        token->onTap = [&] { ++reports; };
        showAt(token)->startRun();
        token->setisEnable(false);
        stage.tap(token);
        EXPECT_EQ(reports, 0);
        token->setisEnable(true);
        for (int i = 0; i < 3; ++i) stage.tap(token);
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        EXPECT_EQ(token->position(), (Point{320, 480}));
        return reports;
    };
    EXPECT_EQ(reportsOfThreeTaps(BubbleSprite::create()), 1);
    EXPECT_EQ(reportsOfThreeTaps(PearlSprite::create()), 3);
}

TEST_F(Creatures, ATokenDriftsOnTheScreenAndBurstsRoundItsDecoration) {
    PearlSprite* pearl = showAt(PearlSprite::create());
    pearl->setToolPath("PNG/home/logo.png");
    EXPECT_FLOAT_EQ(node("tool")->bounds().size.width, 0.8f * pearl->size().width);

    pearl->startMove();
    float furthest = 0;
    // Looks once a second for two minutes. Each sample must lie on the screen, and the greatest
    // distance shows that the token roams and does not just hover near its start.
    for (int second = 0; second < 120; ++second) {
        stage.advance(1);
        ASSERT_TRUE((Rect{{}, screenSize()}.contains(pearl->position())));
        furthest = std::max(furthest, distance(pearl->position(), {320, 480}));
    }
    EXPECT_GT(furthest, 250);

    int reports = 0;
    pearl->onTap = [&] { ++reports; };
    pearl->boomAction();
    // Read after the burst has begun. The decoration must still be here once the bubble has
    // vanished, so the token may no longer drift. The one report comes from the burst, as nothing
    // is tapped.
    const Point place = pearl->position();
    waitUntil("the burst", [&] { return !pearl->getBubble()->isVisible(); });
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(stage.sounds().heard("sound/1939.mp3"));
    EXPECT_LT(distance(centreOf("tool"), place), 0.01f);
}

TEST_F(Creatures, APupilFollowsADragInsideItsCircleAndSpringsBack) {
    Node* pupil = showAt(Node::create(), {});
    pupil->addComponent(BabyEyes::create());
    stage.press({100, 100});
    stage.move({150, 100});
    // The pupil moves by a tenth of each drag step, so 50 gives 5. The next 50 would take it to
    // 10, outside its circle, and is dropped; the 20 after that adds 2 and gives 7.
    EXPECT_FLOAT_EQ(pupil->position().x, 5);
    stage.move({200, 100});
    EXPECT_FLOAT_EQ(pupil->position().x, 5);
    stage.move({220, 100});
    EXPECT_FLOAT_EQ(pupil->position().x, 7);
    stage.release({220, 100});
    stage.advance(0.3);
    EXPECT_EQ(pupil->position(), Point{});
}

} // namespace
} // namespace vortland
