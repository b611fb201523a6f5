/*
 * Plays the eating scene for the different creatures: taking bites, finishing the meal, the
 * routine afterwards and a second helping. The creature and the picture of the food go into
 * FoodData before the scene is opened, and the tests then tap the food and watch positions, sounds
 * and pixels. Without a picture there is nothing to finish, which the last test relies on.
 */
#include "Classes/icecream/FoodData.h"
#include "tests/icecream/Serving.h"

namespace vortland {
namespace {

class Eating : public Serving {
protected:
    void serve(const std::string& creature) {
        FoodData::setSelectName(creature);
        FoodData::setCupName(makePhoto(200, 400));
        open("EatLayer");
    }
};

// One creature with what is expected of it; the name is both the value put into FoodData and the
// name of the node that is watched.
struct Diner {
    const char* name;
    const char* voice;
    /// How far its routine takes it from side to side, or up and down.
    Size range;
};

class EveryCreature : public Eating, public testing::WithParamInterface<Diner> {};

INSTANTIATE_TEST_SUITE_P(Eating, EveryCreature,
                         testing::Values(Diner{"fish1", "fish2.mp3", {1600, 0}}, Diner{"fish2", "fish.mp3", {1600, 0}},
                                         Diner{"fish3", "fish.mp3", {1600, 0}},
                                         Diner{"turtle", "turtle.mp3", {1600, 0}},
                                         Diner{"shark", "shark.mp3", {1600, 0}}, Diner{"shell", "shell.mp3", {0, 200}},
                                         Diner{"selkara", "selkara.mp3", {0, 30}},
                                         Diner{"jelly_fish", "jelly_fish.mp3", {0, 250}}),
                         [](const auto& diner) { return diner.param.name; });

TEST_P(EveryCreature, EatsAndThenKeepsUpItsRoutine) {
    const Diner diner = GetParam();
    serve(diner.name);
    eatUp();
    stage.advance(1);
    shot(std::string("happy-") + diner.name);

    // Counted before the routine is watched, so that sounds made during the meal do not help to
    // reach the three.
    const int voices = stage.sounds().count(diner.voice);
    std::vector<float> xs, ys;
    for (int frame = 0; frame < 30 * 60; ++frame) {
        stage.step();
        xs.push_back(centreOf(diner.name).x);
        ys.push_back(centreOf(diner.name).y);
    }
    // Largest minus smallest gives the travel wherever the creature starts. A range of 0 means it
    // may stray by less than 15 in that direction.
    EXPECT_NEAR(std::ranges::max(xs) - std::ranges::min(xs), diner.range.width, 15);
    EXPECT_NEAR(std::ranges::max(ys) - std::ranges::min(ys), diner.range.height, 15);
    EXPECT_GE(stage.sounds().count(diner.voice) - voices, 3);
    // The routine has been running for 1800 frames by now, and the winning sound must not have
    // come round with it.
    EXPECT_EQ(stage.sounds().count("sound/win.mp3"), 1);
}

TEST_F(Eating, BitesCountOnceTheFoodIsThereAndEverySixthBringsHearts) {
    const auto hasHearts = [this] { return node("turtle")->children().size() > 1; };
    serve("turtle");
    stage.advance(1);
    // Too early: this tap must neither sound nor count. If it counted, the fifth bite below would
    // be the sixth and bring the hearts too soon.
    tap("cone_bg");
    EXPECT_FALSE(stage.sounds().heard("eat 2.mp3"));

    stage.advance(2);
    for (int bite = 0; bite < 5; ++bite) tap("cone_bg");
    EXPECT_FALSE(hasHearts());
    tap("cone_bg");
    EXPECT_TRUE(hasHearts());

    stage.advance(10);
    // The hint has left over the top edge by more than 300, so it is well out of view and not
    // merely hidden.
    EXPECT_GT(centreOf("tapeat").y, screenSize().height + 300);
    EXPECT_FALSE(isShown("btn_next")) << "six bites in one place eat no more than one";
}

TEST_F(Eating, AnotherHelpingIsWholeAgain) {
    serve("shark");
    eatUp();
    tap("eat_again");
    stage.advance(1);
    waitUntilShown("tapeat");
    // The lower part of the picture has its own colour back, so the bites of the first helping are
    // gone.
    EXPECT_EQ(seenOn("cone_bg", {0, -100}), kBottom);
    EXPECT_TRUE(isShown("shark"));
    EXPECT_FALSE(isShown("btn_next"));
}

TEST_F(Eating, WithoutAPictureTheMealNeverEnds) {
    open("EatLayer");
    stage.advance(10);
    EXPECT_FALSE(isShown("btn_next"));
}

} // namespace
} // namespace vortland
