/*
 * Drives the path editor with taps and drags and checks where its traveller goes, what it draws
 * and which touches it keeps. The fixture shows the editor in a small drawn window, since some
 * checks read single pixels.
 */
#include "Classes/icecream/tools/DrawLine.h"

#include "engine/motion/Actions.h"
#include "tests/support/Stage.h"

#include <gtest/gtest.h>

namespace vortland {
namespace {

class PathEditor : public testing::Test {
protected:
    static constexpr Point kAddDot{600, 360};

    // Scene heights count from the bottom and picture rows from the top, so in a window 400 high y
    // = 0 is row 399.
    Colour seenAt(int x, int y) { return stage.screenshot().at(x, 399 - y); }

    Stage stage{{.window = {640, 400}, .drawing = true}};
    DrawLine* editor = stage.show(DrawLine::create());
};

TEST_F(PathEditor, AddsCurvesAndPlaysThemWhenAPointIsLetGo) {
    stage.tap(kAddDot);
    stage.drag({200, 100}, {400, 300});
    stage.tap(kAddDot);
    editor->setSpwanAction(scaleTo(1, 2));
    stage.drag({200, 100}, {500, 60});

    const Node* traveller = editor->getAcctionNode();
    // Each curve takes about two seconds. The traveller is still moving near the joint, hence the
    // tolerance of 20; after 4.1 seconds it has stopped exactly on the end.
    stage.advance(2);
    EXPECT_LT(distance(traveller->position(), {400, 300}), 20);
    stage.advance(2.1);
    EXPECT_EQ(traveller->position(), (Point{500, 60}));
    EXPECT_EQ(traveller->scaleX(), 2);
}

TEST_F(PathEditor, AnIncompleteCurveIsDrawnAsPointsAndNotTravelled) {
    // The first four points make a curve and the fifth belongs to none. It is drawn as a red point
    // with nothing leading to it, and the journey ends at the fourth.
    editor->setPos({{100, 100}, {200, 100}, {300, 100}, {400, 100}, {500, 200}});
    EXPECT_EQ(seenAt(250, 100), kWhite);
    EXPECT_EQ(seenAt(500, 200), (Colour{255, 0, 0}));
    EXPECT_EQ(seenAt(450, 150), kBlack);

    stage.tap({500, 200});
    stage.advance(5);
    EXPECT_EQ(editor->getAcctionNode()->position(), (Point{400, 100}));
}

TEST_F(PathEditor, TakesOnlyThePressesOnItsPoints) {
    int passedOn = 0;
    // Counts the touches that the editor lets through: one 30 units from the point is kept, one 50
    // away is passed on.
    editor->add(Node::create())->listenToTouches({.ended = [&](const Touch&) { ++passedOn; }});
    editor->setPos({{100, 100}});
    stage.tap({130, 100});
    EXPECT_EQ(passedOn, 0);
    stage.tap({150, 100});
    EXPECT_EQ(passedOn, 1);
}

} // namespace
} // namespace vortland
