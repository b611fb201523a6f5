/*
 * Checks the behaviours that can be attached to a node, by feeding a Stage with touches and time
 * and reading back what they report. The fixture puts one node in a scene, attach() adds a
 * component and notes its chosen events in a shared string, and taken() empties that string
 * between phases. A test can therefore compare the order of events as well as their number, often
 * together with the node's place, depth or turn.
 */
#include "Classes/common/components/TimerChangeComponent.h"
#include "Classes/common/components/TouchMoveComponent.h"
#include "Classes/common/components/TouchRotateComponent.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

namespace vortland {
namespace {

// The node's centre is at (100, 100), so it covers 50 to 150 on both axes. Its depth of 3 is what
// a missed or cancelled drag has to restore.
struct Components : testing::Test {
    Components() {
        node->setSize({100, 100});
        node->setAnchor({0.5f, 0.5f});
        scene->addAt(node, {100, 100}, 3);
    }

    /// Attaches a new T, and notes each of these events by its name, with its data if that is an index.
    template <class T>
    T* attach(std::initializer_list<std::string_view> keys, Node* owner = nullptr) {
        T* component = (owner ? owner : node)->addComponent(T::create());
        for (const std::string_view key : keys) {
            component->addListners(key, [this](ZKComponent*, OperateListner* event) {
                // The pointer form of any_cast gives null for data of another type, so such an
                // event is noted by its bare name.
                const int* index = std::any_cast<int>(&event->data);
                events += (events.empty() ? "" : " ") + event->key + (index ? std::to_string(*index) : "");
            });
        }
        return component;
    }

    /// With targets from x 300 to 500 and from 600 to 800, both from y 0 to 200.
    TouchMoveComponent* draggable(MoveComponentType type, std::initializer_list<std::string_view> keys) {
        auto* drag = attach<TouchMoveComponent>(keys);
        drag->setMoveType(type);
        // The order of adding gives the index in the events: 0 for the left target, 1 for the
        // right. The 100 points between them belong to neither.
        for (const float left : {300.f, 600.f}) drag->setTarget(ZKRect::create({{left, 0}, {200, 200}}));
        return drag;
    }

    std::string taken() { return std::exchange(events, {}); }

    // Members are initialised in this order, so the stage has to stay above the scene that it
    // shows.
    Stage stage;
    Scene* scene = stage.show(Scene::create());
    Node* node = Node::create();
    std::string events;
};

TEST_F(Components, TheRegistryMakesClassesByNameAndKeepsTheFirstOfAName) {
    // This second entry under a taken name has a factory that returns null. Had it replaced the
    // first, the lookup of TouchMoveComponent below would fail.
    DynObject::Register({"TouchMoveComponent", typeid(int), [] { return nullptr; }});
    for (const char* name : {"StudioLayer", "AblumLayer", "DynObject", "ZKComponent", "TimerChangeComponent",
                             "TouchRotateComponent", "TouchMoveComponent", "TouchNodeComponent", "TouchComponent"}) {
        const DynObject* made = DynObject::createDynObject(name);
        ASSERT_NE(made, nullptr) << name;
        EXPECT_EQ(made->getClassInfo()->className, name);
    }
    EXPECT_EQ(DynObject::createDynObject("Nobody"), nullptr);
    const Component* drag = attach<TouchMoveComponent>({});
    EXPECT_EQ(node->component("TouchMoveComponent"), drag);
}

TEST_F(Components, ListenersRunInOrderFromACopyOfTheList) {
    auto* component = attach<ZKComponent>({});
    component->addListners("ping", [&] {
        events += "a";
        // Added during the dispatch, this listener must wait for the next one, so the first ping
        // gives "ac" and not "acn".
        component->addListners("ping", [&] { events += "n"; });
    });
    component->addListners("ping", [&] { events += "b"; })->enable = false;
    component->addListners("ping", [&] { events += "c"; });
    component->addListners("pong", [&] { events += "x"; });

    component->dispatcherEvent("ping");
    // With false just the first listener goes, so the second ping gives "cn". With true the rest
    // go too, and the third ping adds nothing.
    component->removeListner("ping", false);
    component->dispatcherEvent("ping");
    component->removeListner("ping", true);
    component->dispatcherEvent("ping");
    component->dispatcherEvent("pong");
    component->setEnabled(false);
    component->dispatcherEvent("pong");
    EXPECT_EQ(events, "accnx");
}

TEST_F(Components, ASubComponentComesGoesAndIsSwitchedWithItsWhole) {
    ZKComponent* whole = ZKComponent::create();
    TouchNodeComponent* part = TouchNodeComponent::create();
    part->addListners(ComponentTouchEnd, [this] { events += "tap"; });
    // The part joins the whole before the whole has a node, so it has to reach the node along with
    // it.
    whole->addSubComponent(part);
    node->addComponent(whole);
    for (const bool enabled : {false, true}) {
        whole->setEnabled(enabled);
        stage.tap(node);
        EXPECT_EQ(taken(), enabled ? "tap" : "");
    }
    node->removeComponent(whole);
    EXPECT_EQ(node->component("TouchNodeComponent"), nullptr);
}

TEST_F(Components, APolygonHoldsItsLeftEdgeButNotItsRightNorItsNotch) {
    const ZKRect& rect = *ZKRect::create({{10, 10}, {20, 20}});
    EXPECT_TRUE(rect.containsPoint({10, 20}));
    EXPECT_FALSE(rect.containsPoint({30, 20}));
    const ZKPolygon& notched = *ZKPolygon::create({{0, 0}, {10, 0}, {4, 5}, {10, 10}, {0, 10}});
    // At y = 1 the slanted edge from (10, 0) to (4, 5) is at x = 8.8, so 8 is inside. At y = 5 the
    // notch reaches in to x = 4, so 8 is outside.
    EXPECT_TRUE(notched.containsPoint({8, 1}));
    EXPECT_FALSE(notched.containsPoint({8, 5}));
}

TEST_F(Components, ATapIsReportedInsideAndCancelledOutsideUntilTheComponentGoes) {
    auto* tap = attach<TouchNodeComponent>({ComponentTouchBegan, ComponentTouchEnd, ComponentTouchCancle});
    // A touch that begins off the node is not reported, even though it ends on it.
    stage.drag({300, 300}, {100, 100});
    stage.tap(node);
    stage.drag({100, 100}, {300, 300});
    EXPECT_EQ(taken(), "ComponentTouchBegan ComponentTouchEnd ComponentTouchBegan ComponentTouchCancle");

    int reachedBehind = 0;
    scene->listenToTouches({.ended = [&](const Touch&) { ++reachedBehind; }});
    stage.tap(node);
    EXPECT_EQ(reachedBehind, 0);
    tap->setSwallowTouches(false);
    stage.tap(node);
    EXPECT_EQ(reachedBehind, 1);

    taken();
    // The component is removed while it reports its own event. The touch in progress must then end
    // without a report, and the second tap finds nothing to report it.
    tap->addListners(ComponentTouchBegan, [&] { node->removeComponents(); });
    stage.tap(node);
    stage.tap(node);
    EXPECT_EQ(taken(), "ComponentTouchBegan");
    EXPECT_TRUE(node->children().empty());
}

TEST_F(Components, AFingerHeldStillIsReportedOnceAndALongStepPreventsIt) {
    attach<TouchMoveComponent>({ComponentTouchMoveStand});
    stage.press({100, 100});
    stage.move({102, 100});
    stage.advance(0.3);
    // This step of 18 points spoils the hold, so the full second after it stays silent.
    stage.move({120, 100});
    stage.advance(1);
    EXPECT_EQ(taken(), "");
    // Steps of one point at most still count as holding still, and lead to a single report however
    // long the finger stays.
    for (int frame = 0; frame < 20; ++frame) stage.move({120, 100 + static_cast<float>(frame)});
    stage.advance(0.1);
    EXPECT_EQ(events, "ComponentTouchMoveStand");
    stage.advance(1);
    EXPECT_EQ(events, "ComponentTouchMoveStand");
}

TEST_F(Components, AMissedDropSpringsBackToWhereTheFirstDragBegan) {
    draggable(kMoveBackIfMissed, {ComponentTouchEnd, ComponentTouchCancle});
    // The grip of 10 points off the centre is kept, so the node is let go at x = 550, between the
    // targets. It stays raised to 500 and silent until it is back.
    stage.drag({110, 110}, {560, 110});
    EXPECT_EQ(std::pair(taken(), node->z()), std::pair(std::string(), 500));
    stage.advance(0.2);
    EXPECT_EQ(std::tuple(taken(), node->position(), node->z()), std::tuple("ComponentTouchCancle", Point{100, 100}, 3));

    stage.drag({110, 110}, {710, 110});
    stage.advance(1);
    EXPECT_EQ(std::tuple(taken(), node->position(), node->z()), std::tuple("ComponentTouchEnd1", Point{700, 100}, 500));
    // This drag starts at (700, 100), yet the miss returns the node to (100, 100), because the
    // place is remembered from the first drag.
    stage.drag({700, 100}, {700, 400});
    stage.advance(1);
    EXPECT_EQ(node->position(), (Point{100, 100}));
}

TEST_F(Components, AReportingDragSitsUnderTheFingerAndNamesTheTargetUnderItsCheckPoint) {
    // The check point is the middle of the left edge, 50 points left of the finger. At x = 320 it
    // is at 270, still short of target 0, and at 360 it is at 310, inside it.
    draggable(kMoveReportTarget, {ComponentTouchMoveInRect, ComponentTouchEnd})->setCheckPoint({0, 0.5f});
    stage.press({130, 130});
    for (const float x : {320.f, 360.f, 700.f, 900.f}) stage.move({x, 100});
    stage.release({900, 100});
    EXPECT_EQ(node->position(), (Point{900, 100}));
    EXPECT_EQ(taken(), "ComponentTouchMoveInRect-1 ComponentTouchMoveInRect0 ComponentTouchMoveInRect1 "
                       "ComponentTouchMoveInRect-1 ComponentTouchEnd-1");
}

TEST_F(Components, ADragInsideTargetsStopsAtTheirEdge) {
    auto* drag = draggable(kMoveInsideTargets, {ComponentTouchMove, ComponentTouchMoveALL});
    stage.press({100, 100});
    // A move to 550 would leave target 0, so it is refused whole and the node stays at 490. The
    // refused move is still reported as ComponentTouchMoveALL, but not as ComponentTouchMove.
    for (const float x : {490.f, 550.f}) stage.move({x, 100});
    EXPECT_EQ(node->position().x, 490);
    EXPECT_EQ(taken(), "ComponentTouchMove ComponentTouchMoveALL ComponentTouchMoveALL");

    // Now the whole square of the node has to fit. Around 440 it spans 390 to 490, but around 470
    // it would end at 520, beyond the target's edge at 500.
    drag->setCheckPolygon(ZKRect::create({{}, node->size()}));
    for (const float x : {440.f, 470.f}) stage.move({x, 100});
    EXPECT_EQ(node->position().x, 440);
}

TEST_F(Components, AFreeDragKeepsUnderTheFingerInAScaledParentAndIsLoweredWhenCancelled) {
    scene->setAnchor({});
    scene->setScale(2);
    draggable(kMoveFree, {ComponentTouchEnd, ComponentTouchCancle});
    stage.press({200, 200});
    // The scene is doubled, so 100 points of finger travel are 50 for the node.
    stage.move({300, 200});
    EXPECT_EQ(std::pair(node->position(), node->z()), std::pair(Point{150, 100}, 500));
    // Pressing anew while the finger is still down cancels the drag under way.
    stage.press({900, 600});
    EXPECT_EQ(std::pair(taken(), node->z()), std::pair(std::string("ComponentTouchCancle"), 3));
}

TEST_F(Components, ADialFollowsTheFingerClockwiseBetweenItsStops) {
    attach<TouchRotateComponent>({TouchRoateteEnd})->setIsSwitch(true);
    // The finger circles the dial at a radius of 40, with angle 0 straight above the centre.
    const auto turnTo = [&](float angle) { stage.move(Transform::placing({100, 100}, angle)({0, 40})); };
    stage.press({100, 140});
    // The first move just sets the reference. From there -20 is a change of -50, held at the stop
    // at 0, and 100 is a change of +120.
    turnTo(30);
    EXPECT_EQ(node->rotation(), 0);
    turnTo(-20);
    EXPECT_EQ(node->rotation(), 0);
    turnTo(100);
    EXPECT_NEAR(node->rotation(), 120, 0.01);
    EXPECT_EQ(events, "");
    // The change of 70 would give 190 and is held at 180. The next one pushes against the same
    // stop, and is reported again.
    for (const float angle : {170.f, 200.f}) turnTo(angle);
    EXPECT_EQ(std::pair(node->rotation(), taken()), std::pair(180.f, std::string("TouchRoateteEnd TouchRoateteEnd")));
}

TEST_F(Components, TheFrameTimerCountsOnlyWhileStartedAndASpriteTakesItsLastPicture) {
    Sprite* bowl = scene->add(Sprite::fromFile("hand.png"));
    AudioComponent::giveTo(*bowl, "sound/oven1.mp3", Playback::loop);
    auto* timer = attach<TimerChangeComponent>({FrameChange, FrameChangeeEnd}, bowl);
    timer->setFrameFile({"crumb.png", "eat.png"});
    timer->start();
    stage.advance(2);
    timer->stop();
    stage.advance(5);
    EXPECT_TRUE(events.empty() && stage.sounds().looping().empty());

    timer->start();
    // Started time now adds up to 2 + 2.55 = 4.55 s, as the 5 s spent stopped do not count.
    // Meanwhile the bowl itself is transparent.
    stage.advance(2.55);
    EXPECT_EQ(std::tuple(taken(), bowl->opacity(), stage.sounds().looping().size()),
              std::tuple("FrameChange0", 0.f, 1u));
    stage.advance(0.1);
    timer->stop();
    EXPECT_EQ(taken(), "FrameChange1");
    stage.advance(0.2);
    timer->start();
    stage.advance(5);
    EXPECT_EQ(std::tuple(taken(), bowl->frameName(), bowl->opacity()),
              std::tuple("FrameChangeeEnd", "eat.png", kOpaque));
    EXPECT_EQ(bowl->childNamed("changing"), nullptr);
    // The sound counts once over three starts of the timer, so a stop and a start must not play it
    // afresh.
    EXPECT_EQ(stage.sounds().count("sound/oven1.mp3"), 1);
    EXPECT_TRUE(stage.sounds().loops.empty());
}

TEST_F(Components, APlainNodeKeepsTheFrameTimersLastPictureAsAChild) {
    Node* contents = node->add(Sprite::fromFile("hand.png"));
    auto* timer = attach<TimerChangeComponent>({});
    timer->setFrameFile({"crumb.png", "eat.png"});
    timer->setDelayPerUnit(0.1f);
    timer->start();
    stage.advance(1);
    // A plain node has no picture of its own to change, so its old contents are hidden and the
    // last picture stays on top as a sprite.
    EXPECT_EQ(contents->opacity(), 0);
    EXPECT_EQ(stage.spriteShowing("crumb.png")->opacity(), 0);
    EXPECT_EQ(stage.spriteShowing("eat.png")->opacity(), kOpaque);
}

} // namespace
} // namespace vortland
