/*
 * Loads layouts from JSON written inside the tests and checks the nodes, animations, widgets and
 * error texts that come out. layoutFile gives a path for a piece of JSON, Layout::load builds
 * nodes from it for a given size, and LayoutFile can be asked alone when only the reason for a
 * failure matters. The stage draws nothing here, so results are read from node properties, and
 * touches are simulated at points in its 800 by 600 window.
 */
#include "engine/layout/Layout.h"
#include "engine/assets/Files.h"
#include "engine/layout/Emitter.h"
#include "engine/layout/ScrollList.h"
#include "engine/layout/Widget.h"
#include "tests/support/LayoutSource.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

namespace vortland {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Press = Widget::Press;

struct Layouts : testing::Test {
    Layout* show(std::string_view json) { return stage.show(Layout::load(layoutFile(json), screenSize())); }

    Stage stage{{.window = {800, 600}}};
};

TEST_F(Layouts, NodesHangOnTheEdgesOfWhateverSizeTheLayoutIsGiven) {
    const std::string corner = layoutFile(R"({"children": [{"name": "included", "from": "top", "at": [0, -5]}]})");
    // The size of 100 by 100 in the file gives way to the 800 by 600 passed to load. The keys
    // under "each" are defaults for the children: "all" overrides the rotation, while "hand" takes
    // both z and rotation from them.
    Layout* layout = show(R"({"size": [100, 100], "each": {"z": 3, "rotate": 10}, "children": [
        {"name": "all", "size": "fill", "rotate": 0, "children": [{"name": "deep", "from": "top right", "at": [-10, -20.5]}]},
        {"name": "hand", "sprite": "hand.png", "from": "centre", "scale": [2, -1], "opacity": 0.2, "hidden": true},
        {"layout": ")" + corner +
                          R"("}]})");

    // Offsets count from the named edge, so the top right corner (800, 600) with (-10, -20.5)
    // gives (790, 579.5).
    EXPECT_EQ(layout->find("deep")->position(), (Point{790, 579.5f}));
    EXPECT_EQ(layout->find("included")->position(), (Point{400, 595}));
    EXPECT_EQ(layout->find("all")->rotation(), 0);
    const Node& hand = *layout->find("hand");
    EXPECT_EQ(Stage::centreOf(&hand), (Point{400, 300}));
    EXPECT_EQ(std::tuple(hand.z(), hand.rotation(), hand.scaleY(), hand.isVisible()), std::tuple(3, 10.f, -1.f, false));
    // The file states opacity as a share of 1 and the node holds it out of 255: 0.2 * 255 = 51.
    EXPECT_NEAR(hand.opacity(), 51, 0.01);
}

TEST_F(Layouts, AnimationsStandAtTheStartOfTheFirstAndMoveNodesFromTheirPlaces) {
    Layout* layout = show(R"({"children": [{"name": "box", "at": [100, 0], "scale": 2}, {"name": "weed", "rotate": 5,
        "loop": ["rotate 0:0 2:20:linear"], "phase": 0.5}], "animations": [
        {"name": "in", "tracks": ["box x 0:-50 1:50:linear", "box scale 0:0 .5:1:linear"]},
        {"name": "out", "tracks": ["box y 0:0 .5:10"]}]})");
    const Node& box = *layout->find("box");
    // Showing the layout has already used one frame, so this brings the clock to 3 seconds.
    stage.advance(3 - 1.0 / 60);
    // Nothing has been played yet, but the first animation's opening value already applies: 100 -
    // 50.
    EXPECT_EQ(box.position().x, 50);
    // With the phase the loop stands at 3.5 seconds, which is 1.5 into a round of 2. That gives 15
    // degrees, on top of the node's own 5.
    EXPECT_NEAR(layout->find("weed")->rotation(), 20, 0.01);

    int ends = 0;
    layout->play("in", Playback::once, [&] { ++ends; });
    // A name that does not exist must leave the running animation alone.
    layout->play("unknown");
    stage.advance(0.25);
    // A quarter of the way from -50 to 50 is -25, added to the node's own x of 100. Scale
    // multiplies instead: half of the node's own 2 is 1.
    EXPECT_NEAR(box.position().x, 75, 0.01);
    EXPECT_NEAR(box.scaleX(), 1, 0.01);
    stage.advance(2);
    EXPECT_EQ(std::tuple(box.position().x, box.scaleX(), ends), std::tuple(150.f, 2.f, 1));

    layout->play("out", Playback::loop, [&] { ++ends; });
    stage.advance(1.6);
    // Each round of "out" lasts half a second, so 1.6 seconds complete three, and a looping
    // callback runs at the end of every round. The fourth call is the one from "in".
    EXPECT_EQ(ends, 4);
}

TEST_F(Layouts, AMistakeIsNamed) {
    // Each row pairs a layout holding one mistake with words its error must contain. An unknown
    // key counts as a mistake, so a misspelling such as "szie" is reported with its node and not
    // silently ignored.
    const std::pair<const char*, const char*> cases[] = {
        {R"([1])", "keys and values"},
        {R"({"children": [{"name": "a", "szie": 1}]})", R"(node "a": "szie" is not a key)"},
        {R"({"children": [{"sprite": "a.png", "text": "b"}]})", "second kind"},
        {R"({"children": [{"at": [1, 2, 3]}]})", "one number or two"},
        {R"({"children": [{"at": [1e30, 0]}]})", "sensible size"},
        {R"({"children": [{"from": "middle"}]})", "\"from\""},
        {R"({"children": [{"panel": "#12345"}]})", "a colour"},
        {R"({"children": [{"hidden": "yes"}]})", "true or false"},
        {R"({"children": [{"text": "a", "fontSize": 9000}]})", "out of range"},
        {R"({"children": [{"loop": "spin 0:0"}]})", "names no channel"},
        {R"({"each": {"children": [{}]}, "children": [{}]})", "must not hold children"},
        {R"({"animations": [{"name": "in", "tracks": ["a x 1:0 0:1"]}]})", "goes back in time"},
        {R"({"animations": [{"name": "in", "tracks": ["a x 0:0:wobble"]}]})", "seconds:value"},
    };
    for (const auto& [json, reason] : cases)
        EXPECT_THAT(LayoutFile::load(layoutFile(json)).reason(), HasSubstr(reason));
}

TEST_F(Layouts, DamagedBytesAreRefused) {
    const std::string whole = *files().read("popLayer/pop_ok.csb");
    ASSERT_TRUE(LayoutFile::parse(whole));
    // Every shorter beginning of a valid file, the empty one included, must be refused, so no cut
    // may pass for a smaller layout.
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(LayoutFile::parse(whole.substr(0, length)));
    // A megabyte of a single byte has to come back as an ordinary failure. A parser that went one
    // call deeper for each byte without a limit would run out of stack here.
    for (const char nesting : {'\x81', '\x7f', '\x9b'}) EXPECT_FALSE(LayoutFile::parse(std::string(1 << 20, nesting)));
}

TEST_F(Layouts, WhatCannotBeLoadedGetsOneLineAndAnEmptyNode) {
    const std::string itself = files().writableFolder() / "itself.csb";
    // The path is chosen first because the content has to name the very file it ends up in.
    std::filesystem::rename(layoutFile(R"({"children": [{"layout": ")" + itself + R"("}]})"), itself);
    // The stage is told about these four before anything is loaded, since the loads below are
    // meant to report them.
    for (const char* name : {"missing.csb", "gone.csb", "hand.png", "itself.csb"}) stage.expectProblem(name);

    EXPECT_EQ(Layout::load("missing.csb"), nullptr);
    // A layout that includes itself still loads; only the inner inclusion is given up.
    EXPECT_NE(Layout::load(itself), nullptr);
    Layout* layout = show(R"({"children": [{"name": "a", "layout": "gone.csb"}, {"particles": "hand.png"}]})");
    stage.advance(1);
    EXPECT_TRUE(layout->find("a")->children().empty());
    EXPECT_EQ(stage.first<Emitter>()->particleCount(), 0u);
}

TEST_F(Layouts, EveryLayoutAndParticleFileOfThePackageLoadsWithItsPictures) {
    int loaded = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(files().packageFolder() / "layoutdata")) {
        if (entry.path().extension() == ".plist") Emitter::create(entry.path().string());
        if (entry.path().extension() == ".csb") loaded += Layout::load(entry.path().string()) != nullptr;
    }
    // Without a minimum the test would also pass on a folder that holds no layouts.
    EXPECT_GE(loaded, 4);
}

TEST_F(Layouts, AWidgetTakesPressesOnlyWhileItIsShownAndEnabled) {
    // Button and box share one place, and the button, coming later, lies in front. The clear panel
    // in front of both must let presses through.
    Layout* layout = show(R"({"each": {"at": [100, 100]}, "children": [
        {"name": "box", "checkBox": "hand.png", "mark": "eat.png"},
        {"name": "button", "button": "hand.png"},
        {"panel": "#00000000", "size": [500, 500], "at": [0, 0]}]})");
    auto& button = dynamic_cast<Button&>(*layout->find("button"));
    auto& box = dynamic_cast<CheckBox&>(*layout->find("box"));
    std::vector<Press> presses;
    button.setPressHandler([&](Widget*, Press press) { presses.push_back(press); });

    stage.press({100, 100});
    // The button follows one finger at a time, so the second one adds no press. It does not fall
    // through to the box either, which stays unchecked.
    stage.press({110, 100}, 1);
    stage.release({110, 100}, 1);
    stage.release({100, 100});
    // Lifting outside the button cancels the press instead of ending it.
    stage.drag({100, 100}, {400, 400}, 1);
    EXPECT_THAT(presses, ElementsAre(Press::began, Press::ended, Press::began, Press::moved, Press::cancelled));
    EXPECT_FALSE(box.isChecked());

    button.setVisible(false);
    // A hidden button no longer shields the box, and neither does a disabled one below, so each
    // tap toggles the box.
    stage.tap({100, 100});
    EXPECT_TRUE(box.isChecked());
    button.setVisible(true);
    button.setEnabled(false);
    stage.tap({100, 100});
    EXPECT_FALSE(box.isChecked());
}

TEST_F(Layouts, DraggingAListScrollsItToItsEndAndPressesNothing) {
    ScrollList* list = stage.show(ScrollList::create({200, 300}, 20));
    std::vector<int> released;
    for (int i = 0; i < 5; ++i) {
        Panel* item = make<Panel>(true);
        item->setSize({100, 100});
        item->setPressHandler([&, i](Widget*, Press press) {
            if (press == Press::ended) released.push_back(i);
        });
        list->append(item);
    }
    // Five points of movement still count as a tap, which releases item 0 at the top of the list.
    stage.drag({100, 250}, {100, 255});
    // With gaps of 20 the items are 5 * 100 + 4 * 20 = 580 high, 280 more than the list shows. The
    // drag asks for 580, so the list stops at its end and item 4 lies at the bottom.
    stage.drag({100, 10}, {100, 590});
    stage.tap({100, 50});
    // Item 1 now reaches up here, but it is beyond the list's 300 points and must not be pressed.
    stage.tap({100, 450});
    EXPECT_THAT(released, ElementsAre(0, 4));
}

} // namespace
} // namespace vortland
