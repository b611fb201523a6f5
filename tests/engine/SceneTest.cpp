/*
 * Checks when scenes and nodes get their hooks and which listeners receive a touch, by having both
 * write words into one shared list. heard() hands over that list and empties it, so every check
 * covers just what happened since the one before. A pushed or popped scene takes effect at the
 * next step, which is why tests step before they read.
 */
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/scene/Menu.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

namespace vortland {
namespace {

using testing::ElementsAre;
using Notes = std::vector<std::string>;

class Witness final : public Node {
public:
    Witness(std::string name, Notes& notes) : notes_(notes) { setName(std::move(name)); }

private:
    void entered() override { notes_.push_back(name() + " entered"); }
    void arrived() override { notes_.push_back(name() + " arrived"); }
    void leaving() override { notes_.push_back(name() + " leaving"); }
    void exited() override { notes_.push_back(name() + " exited"); }

    Notes& notes_;
};

// The plainest transition there is: it shows nothing of its own and finishes one second after it
// enters the stage.
class Curtain final : public Transition {
public:
    using Transition::Transition;

private:
    void entered() override {
        after(1, [this] { finish(); });
    }
};

class Scenes : public testing::Test {
protected:
    Scene* scene(const char* name) { return Scene::holding(make<Witness>(name, notes)); }
    Notes heard() { return std::exchange(notes, {}); }

    /// A child of `parent` that claims every touch and notes each phase.
    Listener* listener(Node* parent, const std::string& name, int z = 0) {
        // The comma makes the callback return true after noting, which claims the touch when it
        // comes from began.
        const auto note = [this, name](const char* phase) {
            return [=, this](const Touch&) { return notes.push_back(name + phase), true; };
        };
        return parent->add(Node::create(), z)
            ->listenToTouches({.began = note(""), .ended = note(" ended"), .cancelled = note(" cancelled")});
    }

    // Declared before stage and therefore destroyed after it, because nodes that leave the stage
    // during its teardown still write here.
    Notes notes;
    Stage stage;
};

TEST_F(Scenes, HooksFireOnReplacePushPopAddAndRemove) {
    stage.show(scene("a"));
    EXPECT_THAT(heard(), ElementsAre("a entered", "a arrived"));
    director().pushScene(scene("b"));
    EXPECT_THAT(heard(), ElementsAre());
    stage.step();
    // The pushed-over scene leaves the stage completely but is kept, so popping sends it through
    // entered and arrived again.
    EXPECT_THAT(heard(), ElementsAre("a leaving", "a exited", "b entered", "b arrived"));
    director().popScene();
    stage.step();
    EXPECT_THAT(heard(), ElementsAre("b leaving", "b exited", "a entered", "a arrived"));
    // Adding to or removing from a scene on stage fires the hooks at once, without a step.
    director().scene()->add(make<Witness>("c", notes))->remove();
    EXPECT_THAT(heard(), ElementsAre("c entered", "c arrived", "c leaving", "c exited"));
}

TEST_F(Scenes, ATransitionKeepsBothOnStageAndTakesNoTouches) {
    // A Weak does not keep the scene alive, so the last check can tell that nothing else holds it
    // once the transition is over.
    const Weak<Scene> old = stage.show(scene("a"));
    listener(old, "finger");
    stage.press({1, 1});
    heard();
    Scene* next = scene("b");
    listener(next, "next");
    stage.show(make<Curtain>(next));
    stage.release({1, 1});
    stage.tap(Point{1, 1});
    // The finger already down is cancelled as the transition starts, so its release goes unheard,
    // and so does the new tap. "a exited" and "b arrived" wait until the curtain finishes.
    EXPECT_THAT(heard(), ElementsAre("finger cancelled", "a leaving", "b entered"));
    stage.advance(1);
    EXPECT_THAT(heard(), ElementsAre("a exited", "b arrived"));
    EXPECT_EQ(director().scene(), next);
    EXPECT_EQ(old.get(), nullptr);
}

TEST_F(Scenes, ATransitionCanBeOvertaken) {
    stage.show(scene("a"));
    stage.show(make<Curtain>(scene("b")));
    heard();
    stage.show(make<Curtain>(scene("c")));
    stage.advance(2);
    // The second curtain takes b over in the middle of its entrance: a goes at once, and b leaves
    // and exits without ever having arrived.
    EXPECT_THAT(heard(), ElementsAre("a exited", "b leaving", "c entered", "b exited", "c arrived"));
}

TEST_F(Scenes, ChildrenArePlacedFromTheCornerAndTurnClockwise) {
    Layer* layer = stage.show(Layer::create());
    layer->setPosition({10, 20});
    Node* arm = layer->addAt(Node::create(), {100, 100});
    arm->setSize({40, 20});
    arm->setAnchor({0.5f, 0.5f});
    arm->setRotation(90);
    arm->setScale(2);
    const Node* hand = arm->addAt(Node::create(), {40, 10});
    // The arm's centre is at (110, 120) in the world. The hand lies 20 to the right of it, 40
    // after scaling, and a clockwise quarter turn points that down: (110, 80).
    EXPECT_NEAR(distance(hand->toWorld({}), {110, 80}), 0, 0.001);
    // Scaled and turned, the arm covers x 90 to 130 and y 80 to 160.
    EXPECT_TRUE(arm->containsWorldPoint({125, 155}));
    EXPECT_FALSE(arm->containsWorldPoint({135, 120}));
    arm->setScale(0);
    // At scale 0 the arm has no area and its transform cannot be undone, so even its own centre is
    // outside.
    EXPECT_FALSE(arm->containsWorldPoint({110, 120}));
}

TEST_F(Scenes, TouchesGoFrontToBackBetweenTheFixedPriorities) {
    Node* root = stage.show(Node::create());
    // A fixed priority outranks z: this listener has the highest z and still comes last, and the
    // one at z -9 comes first.
    listener(root, "last", 9)->setPriority(1);
    listener(root, "behind", -1);
    listener(root, "older");
    listener(root, "newer");
    listener(root, "first", -9)->setPriority(-1);
    root->listenToTouches({.began = [&](const Touch&) { return notes.emplace_back("parent"), false; }});
    // Hiding the root does not keep plain listeners from hearing touches, unlike the menu further
    // down.
    root->setVisible(false);
    stage.press({1, 1});
    // Between the priorities the order is the reverse of drawing: later siblings first, children
    // before their parent, and a child with negative z after it.
    EXPECT_THAT(heard(), ElementsAre("first", "newer", "older", "parent", "behind", "last"));
}

TEST_F(Scenes, SwallowingIsReadAtEveryPhase) {
    Node* root = stage.show(Node::create());
    listener(root, "back");
    const Weak<Listener> front = listener(root, "front");
    stage.press({1, 1});
    // Set while both listeners hold the touch. At the release the one behind is therefore
    // cancelled instead of getting its end.
    front->setSwallows(true);
    stage.release({1, 1});
    EXPECT_THAT(heard(), ElementsAre("front", "back", "front ended", "back cancelled"));
    stage.tap(Point{1, 1});
    EXPECT_THAT(heard(), ElementsAre("front", "front ended"));
}

TEST_F(Scenes, ListenersMayComeAndGoDuringATouch) {
    Node* root = stage.show(Node::create());
    listener(root, "removed");
    root->add(Node::create())->listenToTouches({.began = [&](const Touch&) {
        // Removes the node whose listener is running and the one still waiting for this touch.
        // Neither hears the rest of it, and the listener added here gets only touches that begin
        // later.
        root->removeChildren();
        listener(root, "added");
        return true;
    }});
    stage.tap(Point{1, 1});
    EXPECT_THAT(heard(), ElementsAre());
    stage.press({1, 1});
    // Switching input off cancels the touch in progress at once, so the release that follows adds
    // nothing.
    input().setEnabled(false);
    stage.release({1, 1});
    EXPECT_THAT(heard(), ElementsAre("added", "added cancelled"));
}

TEST_F(Scenes, AMenuActsWhereOneFingerLiftsAndNotWhileHidden) {
    assets().loadSheet("ingame_gui-hd.plist");
    const MenuItem::Face face{"hud_buttons_0001.png", "power_loading.png"};
    int presses = 0;
    MenuItem* item = MenuItem::toggle({face, face}, [&] { ++presses; });
    item->setPosition({200, 200});
    Node* root = Node::create();
    root->add(Menu::create({item}));
    stage.show(root);

    stage.press({200, 200});
    EXPECT_EQ(item->frameName(), face.pressed);
    // A second finger tapping the item must not trigger it while the first still holds it.
    stage.press({200, 200}, 1);
    stage.release({200, 200}, 1);
    // The first finger lifts away from the item, so nothing is chosen.
    stage.release({500, 500});
    EXPECT_EQ(presses, 0);
    stage.tap(item);
    EXPECT_EQ(presses, 1);
    // A toggle moves on to its next face with each press that counts, here from 0 to 1.
    EXPECT_EQ(item->faceIndex(), 1);
    root->setVisible(false);
    stage.tap(item);
    EXPECT_EQ(presses, 1);
}

} // namespace
} // namespace vortland
