/*
 * Tests the page shown before a battle and the text files behind it. The briefing tests write a
 * result into the store, build the page for a level and then read its pictures and labels, so the
 * store must be filled before the page is made. The last test feeds TextFile small property lists
 * made in place, and lets the stage compare what is logged with what is expected.
 */
#include "Classes/ui/TextFile.h"
#include "Classes/ui/briefing/ChooseDifficulty.h"
#include "tests/ui/MenuStage.h"

namespace vortland {
namespace {

using testing::ElementsAre;

TEST(Briefing, TheResultEarnsBadgesAndOpensTheHarderModes) {
    struct Case {
        int result, stars, siegeMedals, lastStandMedals, lockedModes;
    };
    MenuStage stage;
    stage.launchToMap();
    // From result 3 on nothing is locked; 4 and 5 keep the three stars and add one medal each.
    for (const Case c : {Case{0, 0, 0, 0, 2}, {2, 2, 0, 0, 2}, {3, 3, 0, 0, 0}, {4, 3, 1, 0, 0}, {5, 3, 1, 1, 0}}) {
        SCOPED_TRACE(c.result);
        stage.fill({{"Slot1_Level_4_star", c.result}});
        stage.show(ChooseDifficulty::createSceneWithLevel(4));
        EXPECT_EQ(stage.count("thumb_stage5.png"), 1);
        EXPECT_EQ(stage.count("levelSelect_badges_0001.png"), c.stars);
        EXPECT_EQ(stage.count("levelSelect_badges_0003.png"), c.siegeMedals);
        EXPECT_EQ(stage.count("levelSelect_badges_0005.png"), c.lastStandMedals);
        EXPECT_EQ(stage.count("levelSelect_butModes_0004.png"), c.lockedModes);

        // The third mode's bookmark lies here, at about x 409. When it is open, the tap turns it
        // into picture 0007; when it is locked, that picture must not appear.
        stage.tap(Point{1136 * 0.36f, 60});
        EXPECT_EQ(stage.count("levelSelect_butModes_0007.png"), c.lockedModes ? 0 : 1);
    }
}

TEST(Briefing, ChoosingAModeRaisesItsBookmarkAndShowsItsTexts) {
    constexpr std::string_view kKeys[] = {"blueStr1", "blueStr3", "blackStr3"};
    MenuStage stage;
    stage.launchToMap({{"Slot1_Level_0_star", 3}});
    stage.show(ChooseDifficulty::createSceneWithLevel(0));
    const TextFile::Texts texts = TextFile::load("level0_description.xml").lastRecordInPlace(kKeys);
    EXPECT_TRUE(stage.showsText(texts[0]));

    // Raises the second bookmark first, so that the third has to put it down again: both others
    // must end at y 20, the chosen one at 40.
    stage.tapOn("levelSelect_butModes_0002.png");
    stage.tapOn("levelSelect_butModes_0003.png");
    stage.advance(0.2);
    EXPECT_TRUE(!stage.showsText(texts[0]) && stage.showsText(texts[1]) && stage.showsText(texts[2]));
    EXPECT_NEAR(stage.spriteShowing("levelSelect_butModes_0001.png")->position().y, 20, 0.01);
    EXPECT_NEAR(stage.spriteShowing("levelSelect_butModes_0002.png")->position().y, 20, 0.01);
    EXPECT_NEAR(stage.spriteShowing("levelSelect_butModes_0007.png")->position().y, 40, 0.01);
}

TEST(Briefing, EveryTextFitsItsPageOnTheNarrowestScreen) {
    MenuStage stage({.window = {960, 640}});
    stage.launchToMap();
    for (int level = 0; level < kLevelCount; ++level) {
        stage.fill({{GameManager::getInstance()->levelStarKeyOf(level), 3}});
        stage.show(ChooseDifficulty::createSceneWithLevel(level));
        // Fetched once per level: the checks after each tap read the new texts through the same
        // labels.
        const std::vector<Label*> labels = stage.all<Label>();
        ASSERT_EQ(labels.size(), 3u);
        // Measures by font and size alone, without the label's width, so that a line too long
        // shows up instead of being wrapped.
        const auto widthOf = [](const Label* label) {
            return fonts().measure(label->text(), {.font = label->style().font, .size = label->style().size}).width;
        };
        EXPECT_LT(480 + widthOf(labels[0]), stage.spriteShowing("LevelSelect_Back_0001.png")->bounds().left() + 8)
            << labels[0]->text();
        for (const char* mode :
             {"levelSelect_butModes_0002.png", "levelSelect_butModes_0003.png", "levelSelect_butModes_0001.png"}) {
            stage.tapOn(mode);
            EXPECT_LT(widthOf(labels[1]), labels[1]->size().width) << labels[1]->text();
            EXPECT_LT(labels[2]->size().height, 270) << labels[2]->text();
        }
    }
}

TEST(TextFile, WhatIsMissingOrMalformedIsLoggedOnceAndReadsBlank) {
    constexpr std::string_view kKeys[] = {"a", "b"};
    const auto record = [](std::string_view id, std::string_view b = "<key>b</key><string>B</string>") {
        return fmt::format("<dict><key>id</key><string>{}</string><key>a</key><string>A{}</string>{}</dict>", id, id,
                           b);
    };
    const auto file = [](const std::string& body) {
        return TextFile("book.xml", Property::parse("<plist>" + body + "</plist>"));
    };
    Stage stage;
    // Places 0 to 5 hold the ids 100, 1, x, 3, 9 and 5. A record is in place when its id equals
    // its index, as at 1 and 5; 2 has no number for an id, 3 lacks b, and 6 is past the end.
    const TextFile book = file("<array>" + record("100") + record("1") + record("x") + record("3", "") + record("9") +
                               record("5") + "</array>");
    EXPECT_THAT(book.recordAt(1, kKeys), ElementsAre("A1", "B"));
    EXPECT_THAT(book.lastRecordInPlace(kKeys), ElementsAre("A5", "B"));
    EXPECT_THAT(book.lastRecordWithId(100, kKeys), ElementsAre("A100", "B"));
    EXPECT_THAT(book.recordAt(4, kKeys), ElementsAre("", "")) << "a record out of its place is only ignored";
    for (const int bad : {2, 3, 6}) {
        stage.expectProblem(fmt::format("book.xml: record {}", bad));
        EXPECT_THAT(book.recordAt(bad, kKeys), ElementsAre("", ""));
    }

    for (const TextFile& useless :
         {file("<array>"), file("<dict/>"), file("<array/>"), TextFile::load("no-book.xml")}) {
        // One expectation covers both reads, so a second log line would count as unexpected. The
        // text also matches no-book.xml.
        stage.expectProblem("book.xml");
        EXPECT_THAT(useless.recordAt(0, kKeys), ElementsAre("", ""));
        EXPECT_THAT(useless.lastRecordInPlace(kKeys), ElementsAre("", ""));
    }
}

} // namespace
} // namespace vortland
