/*
 * Pins down where the animation and coordinate helpers put a node, and how text crosses between
 * UTF-8 and UTF-16. The fixture's parent is moved and doubled, so mixing up local and world
 * coordinates gives a wrong number. A local point p lies at (40, 20) + 2p in the world, which
 * takes the node's (100, 100) to (240, 220).
 */
#include "Classes/common/helpers/ActionHelper.h"
#include "Classes/common/helpers/MoveOvalBy.h"
#include "Classes/common/helpers/NodalHelper.h"
#include "Classes/common/jni/JNIHelper.h"
#include "engine/motion/Actions.h"
#include "tests/support/Stage.h"

#include <gtest/gtest.h>

namespace vortland {
namespace {

/// A node of 100 by 60, anchored off its centre, in a parent that is moved and doubled.
struct Helpers : testing::Test {
    Helpers() {
        parent->setScale(2);
        node->setSize({100, 60});
        node->setAnchor({0.25f, 0.5f});
    }

    Stage stage{{.window = {640, 960}}};
    Scene* scene = stage.show(Scene::create());
    Node* parent = scene->addAt(Node::create(), {40, 20});
    Node* node = parent->addAt(Node::create(), {100, 100});
};

TEST_F(Helpers, AFlyInStartsJustOffItsSideAndEndsInPlace) {
    // The node's size and anchor give the offsets: 960 + 0.5 * 60 = 990 at the top, and -0.75 *
    // 100 = -75 on the left.
    const std::pair<ShowDirection, Point> starts[] = {
        {kShowTop, {240, 990}}, {kShowBottom, {240, -30}}, {kShowLeft, {-75, 220}}, {kShowRight, {665, 220}}};
    int arrivals = 0;
    for (const auto& [side, world] : starts) {
        ActionHelper::showEaseElastic(
            node, {100, 100}, side, [&] { ++arrivals; }, 0.5f);
        EXPECT_EQ(parent->toWorld(node->position()), world);
        stage.advance(0.5);
        EXPECT_EQ(node->position(), (Point{100, 100}));
    }
    EXPECT_EQ(arrivals, 4);

    ActionHelper::showBezier(node, {100, 100}, kShowRight, nullptr, 1);
    EXPECT_EQ(node->position(), (Point{665, -30}));
    stage.advance(0.5);
    EXPECT_LT(distance(node->position(), {382.5f, 196.25f}), 0.1f);
}

TEST_F(Helpers, AHintVisitsItsPointsOfTheWorldHidesAndStartsAgain) {
    // In the parent these points are (0, 0), (100, 0) and (100, 100). At 5.2 s the node is half
    // way along the first leg again, so one round takes 4.7 s.
    ActionHelper::runMoveTwoHideAction(node, {40, 20}, {240, 20}, {240, 220}, 1);
    stage.advance(1.5);
    EXPECT_LT(distance(node->position(), {100, 50}), 0.1f);
    stage.advance(3.1);
    EXPECT_FALSE(node->isVisible());
    stage.advance(0.6);
    EXPECT_TRUE(node->isVisible());
    EXPECT_LT(distance(node->position(), {50, 0}), 0.1f);
}

TEST_F(Helpers, AnOvalReversedRunsClockwiseAndChangesDepthHalfWay) {
    node->run(MoveOvalBy::reverse(1, {{0, 0}, 80, 40, true, {5, -5}}));
    stage.advance(0.25);
    EXPECT_LT(distance(node->position(), {0, -40}), 0.1f);
    EXPECT_EQ(node->z(), 5);
    stage.advance(0.5);
    EXPECT_EQ(node->z(), -5);
}

TEST_F(Helpers, PointsAndNodesCrossBetweenSpaces) {
    EXPECT_EQ(NodalHelper::getNodeRectInWorld(node), (Rect{{190, 160}, {100, 60}}));
    Node* elsewhere = scene->add(Node::create());
    EXPECT_EQ(NodalHelper::getLocationPosByOtherNode(elsewhere, node), (Point{240, 220}));
    // The corner is 75 right of and 30 above the anchor, doubled by the parent: 240 + 150 = 390
    // and 220 + 60 = 280.
    EXPECT_EQ(NodalHelper::getLocationPosByOtherNode(elsewhere, node, {1, 1}), (Point{390, 280}));

    node->run(moveBy(1, {60, 0}));
    // The running move must survive the change of parent. Its 60 points then count in the scene,
    // from 240 to 300.
    NodalHelper::reAddNode(node, scene);
    stage.advance(1);
    EXPECT_EQ(node->position(), (Point{300, 220}));
    NodalHelper::nodeMoveLimit(node, {0, 250}, {280, 400});
    EXPECT_EQ(node->position(), (Point{280, 250}));
}

TEST(JavaStrings, EveryLengthOfCharacterCrossesAndWhatIsMalformedIsReplaced) {
    EXPECT_EQ(toUtf16("aß€🍦"), u"aß€🍦");
    EXPECT_EQ(toUtf8(u"aß€🍦"), "aß€🍦");
    // A stray tail, an overlong slash, a surrogate, one beyond Unicode, and one cut short.
    for (const char* bad : {"\x80", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82"}) {
        // The z shows that decoding resumes right after the fault and does not swallow the next
        // character.
        EXPECT_EQ(toUtf16(std::string(bad) + "z"), u"\ufffdz");
    }
    EXPECT_EQ(toUtf8(std::u16string{0xdc00, 0xd800, u'z', 0xd800}), "\ufffd\ufffdz\ufffd");
}

} // namespace
} // namespace vortland
