/*
 * Follows the opening from the title card through home and the story of the house to the customers
 * and their order. Most tests show one scene directly and let time pass, while launching the app
 * covers the way in from the start. What is chosen at the request lands in FoodData, and the kind
 * of order decides which making scene follows. The number of earlier visits matters too, because
 * orders alternate and the customers on the right take turns.
 */
#include "Classes/common/ads/AdLoadingLayerBase.h"
#include "Classes/icecream/FoodData.h"
#include "Classes/icecream/creatures/FishNode.h"
#include "Classes/icecream/opening/CrossLayer.h"
#include "Classes/icecream/opening/GetNeedLayer.h"
#include "Classes/icecream/opening/HomeLayer.h"
#include "engine/input/Input.h"
#include "engine/scene/Label.h"
#include "tests/icecream/Parlour.h"

namespace vortland {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

class Opening : public Parlour {
protected:
    // The button appears before everything has come to rest, hence the second that follows.
    void showFinishedHome() {
        stage.show(HomeLayer::create());
        waitUntilShown("btn_play");
        stage.advance(1);
    }

    /// Returns the customers, the left one first.
    std::vector<FishNode*> showRequest() {
        stage.show(GetNeedLayer::create());
        stage.advance(2);
        return stage.all<FishNode>();
    }
};

TEST_F(Opening, TheTitleCardFillsItsShelvesAndTurnsToHome) {
    stage.launch(App::icecream);
    // Nothing stands there at first; by 7.5 seconds each has grown to its full height, which the
    // scale of 1 below checks.
    EXPECT_FALSE(isShown("girl") || isShown("donut0") || isShown("logo"));
    stage.advance(7.5);
    for (const char* name : {"tent", "girl", "logo", "donut0", "BBQ1", "cupcake2"}) {
        EXPECT_TRUE(isShown(name)) << name;
        EXPECT_NEAR(node(name)->scaleY(), 1, 0.02) << name;
    }
    EXPECT_EQ(stage.sounds().count("loading_3.mp3"), 3);
    waitForScene<HomeLayer>();
    EXPECT_TRUE(stage.sounds().isPlayingMusic("sound/bg.mp3"));
}

TEST_F(Opening, HomeBringsEverybodyInAndEachSquashesOnceAtATime) {
    stage.show(HomeLayer::create());
    EXPECT_FALSE(isShown("shark") || isShown("logo") || isShown("btn_play"));
    showFinishedHome();
    for (const char* name : {"house", "house_shadow", "shell", "selkara", "btn_more"}) {
        EXPECT_TRUE(isShown(name) && (Rect{{}, screenSize()}.contains(centreOf(name)))) << name;
    }
    int squashes = 0;
    for (const char* name : {"fish1", "fish2", "turtle", "shark", "logo", "fish1"}) {
        tap(name);
        // The second tap falls into the squash that the first began and must stay silent. The fish
        // comes again at the end of the list to show that it can squash once more, which makes six
        // sounds in all.
        tap(name);
        EXPECT_EQ(stage.sounds().count("sound/choose.mp3"), ++squashes) << name;
        stage.advance(0.2);
    }
}

TEST_F(Opening, PlayLocksHomeAndLeadsThroughTheOverlayToTheHouse) {
    showFinishedHome();
    tap("btn_play");
    // The first tap locks the scene, so this one brings neither a second sound nor a second
    // overlay.
    tap("btn_play");
    EXPECT_EQ(stage.sounds().count("button_general.mp3"), 1);
    EXPECT_EQ(stage.all<AdLoadingLayerBase>().size(), 1);
    waitForScene<CrossLayer>();
    EXPECT_EQ(stage.sounds().count("sound/start.mp3"), 1);
}

TEST_F(Opening, ALeafTurnsOverOnItsWayDown) {
    Node* leaf = stage.show(Node::create());
    HomeLayer::playLeafAnim(leaf, {100, -300});
    stage.advance(1);
    // A scale of -1 is the leaf seen from behind, halfway through its fall; by 2.5 seconds it has
    // landed on the point it was given.
    EXPECT_NEAR(leaf->scaleX(), -1, 0.01);
    stage.advance(1.5);
    EXPECT_EQ(leaf->position(), (Point{100, -300}));
    EXPECT_NEAR(leaf->rotation(), -80, 0.1);
}

TEST_F(Opening, TheStoryOfTheHouseTellsItself) {
    stage.show(CrossLayer::create());
    EXPECT_FALSE(isShown("house") || isShown("btn_image_ui"));
    stage.advance(1);
    const FishNode* goldfish = stage.first<FishNode>();
    // The sign of the scale is the way the fish faces, so it has turned round by the seventh
    // second.
    EXPECT_EQ(goldfish->scaleX(), -1);
    stage.advance(6);
    EXPECT_EQ(goldfish->scaleX(), 1);
    EXPECT_EQ(stage.sounds().count("selkara/fish2.mp3"), 2);

    std::vector<std::string> lines;
    waitUntil("all four to speak", [&] { return stage.all<Label>().size() == 4; });
    for (const Label* line : stage.all<Label>()) {
        lines.push_back(line->text());
        // A creature that faces the other way is mirrored, and its words would be too. The x axis
        // taken through the parents must still point to the right.
        EXPECT_GT(line->toWorld().xAxis.x, 0) << "mirrored: " << line->text();
    }
    EXPECT_THAT(lines,
                ElementsAre("I want ice cream.", " I want ice cream, too.", "Wow, Ice Cream.", "I want ice cream."));
    // The middle is at 320 and the edges are 320 from it, so a creature still counts up to 160
    // past either edge.
    const auto isInView = [](const FishNode* creature) { return std::abs(creature->position().x - 320) < 480; };
    EXPECT_EQ(std::ranges::count_if(stage.all<FishNode>(), isInView), 5) << "the four visitors and the shell";

    waitUntil("the door", [this] { return stage.spriteShowing("layoutdata/PNG/interim/door2.png"); });
    EXPECT_TRUE(stage.spriteShowing("layoutdata/PNG/interim/signboard0.png"));
    EXPECT_TRUE(isShown("door_p"));
    waitForScene<GetNeedLayer>();
}

TEST_F(Opening, OrdersAlternateAndEveryCustomerOnTheRightGetsATurn) {
    bool isCone = true;
    // The first five visits bring five different customers in a fixed order. The kind of order
    // switches each time as well, starting with a cone, so both are checked in one round.
    for (const char* next : {"selkara", "jelly_fish", "shark", "shell", "turtle"}) {
        const std::vector<FishNode*> customers = showRequest();
        EXPECT_THAT(customers.at(0)->name(), AnyOf("fish1", "fish2", "fish3"));
        EXPECT_EQ(customers.at(1)->name(), next);
        EXPECT_TRUE(stage.showsText(isCone ? "A cone,\nplease!" : "A swirl,\nplease!"));
        tap("right_bg");
        waitForScene(isCone ? "MakeStep1Layer" : "MakeIcecreamLayer");
        EXPECT_EQ(FoodData::getSelectName(), next);
        isCone = !isCone;
    }
    std::set<std::string> returning;
    // With the round over, the order is no longer compared: eight more visits need only bring more
    // than one of them.
    for (int visit = 0; visit < 8; ++visit) returning.insert(showRequest().at(1)->name());
    EXPECT_GT(returning.size(), 1);
}

TEST_F(Opening, OnlyTheFirstOfTwoFingersChooses) {
    FishNode* left = showRequest().at(0);
    const std::string name = left->name();
    // Both fingers go down with no time between them, so the second arrives before the scene has
    // begun to change. The record must hold the left customer alone.
    input().fingerDown(0, Stage::centreOf(left->find("cloud11")));
    input().fingerDown(1, centreOf("right_bg"));
    waitForScene("MakeStep1Layer");
    EXPECT_THAT(FoodData::getFileImages(), ElementsAre(name));
}

} // namespace
} // namespace vortland
