/*
 * Plays the decorating scenes with taps and simulated time, checking which decorations are on
 * offer, when a page ends and what a finished order leaves behind. The parameterised fixture opens
 * its scene in the constructor, so those tests run in both scenes, while the plain Serving tests
 * open a scene themselves. Reading the offer comes after waiting for a page, because between pages
 * it can be empty. Pages come round in a fixed order, and what has been used is missing the next
 * time.
 */
#include "Classes/icecream/FoodData.h"
#include "engine/assets/Files.h"
#include "tests/icecream/Serving.h"

#include <numeric>

namespace vortland {
namespace {

using testing::ElementsAre;

// Both ends are included, hence the extra one: numbers(40, 44) holds five values.
std::vector<int> numbers(int first, int last) {
    std::vector<int> all(last - first + 1);
    std::iota(all.begin(), all.end(), first);
    return all;
}

class Decorating : public Serving, public testing::WithParamInterface<const char*> {
protected:
    Decorating() { open(GetParam()); }

    void changePage() {
        // The shown check comes first because node() throws for a name the scene lacks; && keeps
        // it from being asked too early.
        waitUntil("the button to answer",
                  [this] { return isShown("btn_change") && static_cast<Widget*>(node("btn_change"))->isEnabled(); });
        stage.advance(1);
        tap("btn_change");
    }
};

INSTANTIATE_TEST_SUITE_P(BothScenes, Decorating, testing::Values("IceDecLayer", "IceOneDecLayer"),
                         [](const auto& scene) { return scene.param; });

TEST_P(Decorating, FivePagesComeRoundWithoutWhatHasBeenTaken) {
    waitForPage();
    EXPECT_EQ(onOffer(), numbers(0, 9));
    EXPECT_LT(distance(Stage::centreOf(tokenOf(6)), centreOf("temp_pos7")), 1);
    take(0);
    take(1);
    shot(GetParam());
    // Forty-five decorations make four pages of ten and one of five. The first page then returns
    // as 2 to 9: the places of 0 and 1 are not filled up from the next page.
    for (const auto& page : {numbers(10, 19), numbers(20, 29), numbers(30, 39), numbers(40, 44), numbers(2, 9)}) {
        changePage();
        waitForPage();
        EXPECT_EQ(onOffer(), page);
    }
}

TEST_P(Decorating, APageEndsOnItsLastButOneAndAnEmptyPageIsPassedOver) {
    std::vector<std::vector<int>> pages;
    // The first round places 9 + 9 + 9 + 9 + 4 = 40 and leaves 0, 10, 20, 30 and 40. The second
    // round passes over 0 and places the other four, which makes 44 and ends the loop.
    while (stage.all<ZMB::MultiSprite>().size() < 44) {
        waitForPage();
        const std::vector<int> page = pages.emplace_back(onOffer());
        // The first decoration is kept waiting until it is the only one left.
        if (page == std::vector{0}) {
            changePage();
            continue;
        }
        for (const int decoration : page) {
            // The front one is spared unless it is alone, so 10 to 19 loses 11 to 19 on the first
            // visit and 10 on the second.
            if (decoration != page.front() || page.size() == 1) pop(decoration);
        }
        stage.advance(3);
    }
    pages.erase(pages.begin(), pages.begin() + 5);
    EXPECT_THAT(pages, ElementsAre(ElementsAre(0), ElementsAre(10), ElementsAre(20), ElementsAre(30), ElementsAre(40)));
    waitForPage();
    // Only decoration 0 is left, so asking for another page has to come back to the same one.
    changePage();
    waitForPage();
    EXPECT_THAT(onOffer(), ElementsAre(0));
}

TEST_P(Decorating, AskingForMoreWhileTheCreatureIsOnItsWayBringsOnePage) {
    waitForPage();
    stage.advance(1.1);
    for (int decoration = 0; decoration < 9; ++decoration) pop(decoration);
    waitUntil("the page to end", [this] { return onOffer().empty(); });
    // Nine of ten are gone, so the next page is already due. If this tap or the later one counted
    // as well, the offer would have moved on past 10 to 19.
    tap("btn_change");
    stage.advance(7);
    tap("btn_change");
    stage.advance(12);
    EXPECT_EQ(onOffer(), numbers(10, 19));
}

TEST_P(Decorating, ResetStartsAgainWithABareIceCream) {
    waitForPage();
    take(3);
    tap("btn_reset");
    stage.advance(1);
    waitForScene(GetParam());
    waitForPage();
    EXPECT_EQ(onOffer(), numbers(0, 9));
    EXPECT_EQ(stage.first<ZMB::MultiSprite>(), nullptr);
}

TEST_F(Serving, APearlNeedsTwoTapsAndNoneCountsInFlight) {
    open("IceOneDecLayer");
    waitUntil("a pearl", [this] { return stage.first<PearlSprite>(); });
    stage.advance(1.5);
    // This pop comes while the pearl is still arriving and must not count. Otherwise the single
    // tap below would no longer be the first, and the pearl would be further on than pearl1.
    pop(0);
    waitForPage();
    stage.tap(tokenOf(0));
    stage.advance(3);
    EXPECT_EQ(tokenOf(0)->getBubble()->frameName(), "png/pearl1.png");
    EXPECT_EQ(stage.first<ZMB::MultiSprite>(), nullptr);

    pop(0);
    stage.advance(3);
    EXPECT_EQ(stage.all<ZMB::MultiSprite>().size(), 1);
}

TEST_F(Serving, TheConeIsAsItWasMade) {
    const auto restingHeight = [this](int hamIndex) {
        FoodData::setHamIndex(hamIndex);
        open("IceDecLayer");
        stage.advance(1.1);
        EXPECT_EQ(isShown("cone_in3"), hamIndex == 1);
        return centreOf("cone").y;
    };
    // The operands may be evaluated in either order; each call sets its own index and opens a new
    // scene, so the result is the same.
    EXPECT_EQ(restingHeight(0) - restingHeight(1), 130);

    FoodData::setNameIndex("color", 17);
    open("IceOneDecLayer");
    EXPECT_TRUE(stage.spriteShowing("layoutdata/PNG/icecream2/icecream/17.png"));
}

TEST_F(Serving, EachOrderEatsItsOwnPictureAndAFailedSaveCostsNoOldOne) {
    const auto serve = [this](int flavour) {
        FoodData::setNameIndex("color", flavour);
        open("IceOneDecLayer");
        finishDecorating();
        stage.advance(3);
        return seenOn("cone_bg", {0, -80});
    };
    const Colour first = serve(0);
    const Colour second = serve(9);
    EXPECT_NE(first, second);
    EXPECT_EQ(FoodData::getCupName(), files().writableFolder() / "ice2.png");

    blockWriting("ice2.png");
    // Flavour 0 would show the first colour had its picture been saved. Seeing the second proves
    // that the earlier picture is still in use.
    EXPECT_EQ(serve(0), second);
}

} // namespace
} // namespace vortland
