/*
 * Runs actions and timers on a node while the stage steps a simulated clock at 60 frames a second.
 * Tests read the node's position, rotation or frame after a number of steps, or compare the order
 * of words that callbacks have put into notes. Work advances only when the stage steps, so frame
 * counts can be checked exactly.
 */
#include "engine/motion/Actions.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

namespace vortland {
namespace {

using testing::ElementsAre;

class Motion : public testing::Test {
protected:
    Action note(std::string what) {
        return call([this, what = std::move(what)] { notes.push_back(what); });
    }

    Stage stage;
    Node* root = stage.show(Node::create());
    // A Ref, so the node outlives being detached or removed from root and can be added again.
    Ref<Node> node = root->add(Node::create());
    std::vector<std::string> notes;
};

TEST_F(Motion, TimersDoNotDrift) {
    struct Case {
        float interval;
        TimerOptions options;
        int lastFrame;
    };
    // The last call falls on frame interval * times * 60: 0.5 * 41 * 60 = 1230. With a first delay
    // of 5 it is (5 + 2 * 20) * 60 = 2700, and a first delay of 0 fires on the very next frame.
    // Over 36000 frames even a tiny error per call would show.
    for (const Case& each : {Case{0.5f, {.times = 41}, 1230}, Case{0.1f, {.times = 6000}, 36000},
                             Case{20, {.first = 5, .times = 3}, 2700}, Case{1, {.first = 0, .times = 1}, 1}}) {
        int calls = 0;
        const Timer timer = node->every(each.interval, each.options, [&] { ++calls; });
        stage.step(each.lastFrame - 1);
        // One frame early the last call must still be missing, so a timer that runs ahead fails as
        // well as a late one.
        EXPECT_EQ(calls, *each.options.times - 1);
        stage.step();
        EXPECT_EQ(calls, *each.options.times);
        EXPECT_FALSE(timer.isActive());
    }
}

TEST_F(Motion, AssigningATimerCancelsTheOneBefore) {
    Timer timer = node->after(1, [&] { notes.emplace_back("old"); });
    timer = node->after(2, [&] { notes.emplace_back("new"); });
    stage.advance(3);
    EXPECT_THAT(notes, ElementsAre("new"));
}

TEST_F(Motion, AChainOfShortMovesKeepsItsSpeedInEveryFrame) {
    std::function<void()> walk = [&] {
        // A move of 0.07 seconds lasts 4.2 frames and so ends inside a frame. The rest of that
        // frame has to go to the next move, or the speed would fall below 100 points a second.
        node->run(sequence(moveTo(0.07f, node->position() + Point{7, 0}), call(walk)));
    };
    walk();
    for (int frame = 1; frame <= 600; ++frame) {
        stage.step();
        ASSERT_NEAR(node->position().x, 100.0 * frame / 60, 0.01);
    }
}

TEST_F(Motion, ARingOfInstantActionsDoesNotHangTheFrame) {
    // Each call starts the next at once. If an action started during a frame could also finish in
    // it without limit, the frame would never end.
    std::function<void()> again = [&] { node->run(call(again)); };
    again();
    int rounds = 0;
    node->run(forever(call([&] { ++rounds; })));
    stage.step(3);
    // A repeat that takes no time is held to one round per frame.
    EXPECT_EQ(rounds, 3);
}

TEST_F(Motion, WorkWaitsOffStageAndEndsOnRemoval) {
    // Detaching keeps the node's work, so the move and timer started off stage wait until it is
    // back. Removing ends them for good, and adding the node again does not revive them.
    node->detach();
    node->run(moveBy(2, {120, 0}));
    node->after(1.5f, [&] { notes.emplace_back("timer"); });
    stage.advance(5);
    root->add(node.get());
    stage.advance(1);
    director().pause();
    stage.advance(5);
    director().resume();
    node->remove();
    root->add(node.get());
    stage.advance(5);
    // Only one second of the two-second move was played: half of 120.
    EXPECT_NEAR(node->position().x, 60, 0.01);
    EXPECT_TRUE(notes.empty());
}

TEST_F(Motion, AStoppedSequenceFinishesOnlyItsInstant) {
    const Weak<Node> doomed = root->add(Node::create());
    // Everything due at the same instant as the removal still runs, nested or not. The delay of
    // 0.001 is far shorter than a frame, yet it ends that instant, so "c" is never reached.
    doomed->run(sequence(delay(0.1f), sequence(removeSelf(), note("a")), note("b"), delay(0.001f), note("c")));
    stage.advance(1);
    EXPECT_THAT(notes, ElementsAre("a", "b"));
    EXPECT_EQ(doomed.get(), nullptr);
}

TEST_F(Motion, EveryEaseRunsItsStepsOnceAndEndsOnTarget) {
    // The back and elastic curves overshoot, and bounce runs back and forth, so progress can cross
    // the middle more than once. The note there must still be written once only.
    for (const Easing& easing :
         std::vector<Easing>{ease::sineIn, ease::sineOut, ease::exponentialOut, ease::backOut, ease::backInOut,
                             ease::bounceOut, ease::elasticIn(), ease::elasticOut(), ease::powerInOut(3)}) {
        EXPECT_NEAR(easing(0), 0, 0.002);
        // Read just before 1, so that a curve returning exactly 1 at its end cannot hide a jump
        // there.
        EXPECT_NEAR(easing(0.9999f), 1, 0.002);
        notes.clear();
        node->setPosition({});
        node->run(eased(easing, sequence(moveTo(0.5f, {50, 0}), note("half"), moveTo(0.5f, {100, 0}), note("end"))));
        stage.step(59);
        EXPECT_THAT(notes, testing::Not(testing::Contains("end")));
        stage.step();
        EXPECT_THAT(notes, ElementsAre("half", "end"));
        EXPECT_EQ(node->position(), (Point{100, 0}));
    }
}

TEST_F(Motion, RelativeMovesAddUpAndRepeat) {
    node->run(together(repeat(3, moveBy(0.25f, {10, 0})), jumpBy(1, {0, 20}, 50), rotateTo(1, 350)));
    stage.advance(0.5);
    // Half way, the jump has risen 10 of its 20 and stands at its full height of 50. The
    // simultaneous moves add to each other instead of overwriting the position.
    EXPECT_NEAR(node->position().y, 60, 0.01);
    // Turning to 350 takes the short way round, 10 degrees backwards, so half way it is at -5.
    EXPECT_NEAR(std::remainder(node->rotation(), 360.0f), -5, 0.01);
    stage.advance(1);
    EXPECT_NEAR(distance(node->position(), {30, 20}), 0, 0.01);
}

TEST_F(Motion, ASplinePassesThroughItsPoints) {
    node->run(splineThrough(2, {{0, 0}, {100, 80}, {200, 0}}));
    stage.advance(1);
    EXPECT_NEAR(distance(node->position(), {100, 80}), 0, 0.01);
    stage.advance(1);
    EXPECT_EQ(node->position(), (Point{200, 0}));
}

TEST_F(Motion, AnAnimationStaysOnItsLastFrame) {
    Sprite* sprite = root->add(Sprite::create());
    sprite->run(animate(Animation::create({SpriteFrame::of(nullptr, "a"), SpriteFrame::of(nullptr, "b")}, 0.5f)));
    stage.advance(0.4);
    EXPECT_EQ(sprite->frameName(), "a");
    // Long after both half-second frames have passed, the sprite must neither start again nor go
    // back to its earlier frame.
    stage.advance(5);
    EXPECT_EQ(sprite->frameName(), "b");
}

} // namespace
} // namespace vortland
