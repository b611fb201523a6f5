/*
 * Opens the books of the encyclopedia by taps from the map and holds what they show against the
 * tables of the game. Numbers are turned into text and compared with kTowerKinds and
 * monsterKind(), so new values there need no edit here. The other tests turn pages, and check that
 * a tap past the end changes nothing.
 */
#include "Classes/battle/monsters/MonsterKinds.h"
#include "Classes/defence/towers/TowerKinds.h"
#include "Classes/ui/encyclopedia/Enemy.h"
#include "Classes/ui/encyclopedia/Tips.h"
#include "Classes/ui/encyclopedia/Tower.h"
#include "tests/ui/MenuStage.h"

namespace vortland {
namespace {

using testing::_;
using testing::ElementsAre;

constexpr std::string_view kDisabledArrow = "encyclopedia_tow_creep_arrow_0001.png";
constexpr std::string_view kSelection = "encyclopedia_creep_thumbs_frame_0002.png";

void openBook(MenuStage& stage, std::string_view name) {
    stage.launchToMapButtons();
    stage.tapOn("butEncyclopedia_0001.png");
    stage.tapOn(fmt::format("encyclopedia_button_{}_0001.png", name));
}

std::string text(auto number) {
    return fmt::format("{}", number);
}

TEST(Encyclopedia, TheTowersBookGivesTheRealNumbers) {
    MenuStage stage;
    openBook(stage, "towers");
    const std::vector<TowerDesc*> entries = stage.all<TowerDesc>();
    ASSERT_EQ(entries.size(), kTowerKinds.size());
    for (const TowerKind& kind : kTowerKinds) {
        // The book's order is that of the TowerType values, whatever the order of the table.
        const TowerDesc* entry = entries[kind.type];
        EXPECT_THAT(entry->texts, ElementsAre(_, text(kind.interval) + " s", text(kind.damage), text(kind.scope), _));
        stage.tap(entry);
        EXPECT_TRUE(stage.showsText(entry->texts.front()) && stage.showsText(entry->texts.back()));
        EXPECT_EQ(stage.count(fmt::format("encyclopedia_tower_01{:02}.png", kind.type + 1)), 1);
    }
    EXPECT_TRUE(stage.showsText("Damage"));

    // The back key must leave first the book and then the cover open: after each press, the close
    // button is still there to tap.
    stage.pressBack();
    stage.tapOn("encyclopedia_tow_creep_close_0001.png");
    stage.pressBack();
    stage.tapOn("encyclopedia_button_close_0001.png");
    EXPECT_NE(stage.first<GameView>(), nullptr);
}

TEST(Encyclopedia, TheEnemiesBookGivesTheRealNumbers) {
    // clang-format off
    constexpr std::array<MonsterName, kMonsterKinds.size()> kInBookOrder{
        kThug, kRaider, kWolf, kImmortal, kFallen, kWasp, kWaspQueen, kScorpion, kTremor, kMunra, kExecutioner,
        kEfreeti, kBossEfreeti, kCanibal, kHunter, kPriest, kShaman, kShield, kWingRider, kGorilla, kCanibalOffspring,
        kBossCanibal, kBroodguard, kBlazefang, kNightscale, kQuetzal, kMyrmidon, kElite};
    // clang-format on
    MenuStage stage;
    openBook(stage, "enemies");
    const std::vector<EnemyDesc*> entries = stage.all<EnemyDesc>();
    ASSERT_EQ(entries.size(), 48u);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The book has more places than there are kinds; the rest must be marked as undiscovered.
        if (i >= kInBookOrder.size()) {
            EXPECT_EQ(entries[i]->texts.front(), "Undiscovered");
            continue;
        }
        const MonsterKind& kind = monsterKind(kInBookOrder[i]);
        // The fifth and seventh texts are the same for each kind, so they are fixed here.
        EXPECT_THAT(entries[i]->texts,
                    ElementsAre(_, text(kind.hp), text(kind.force), text(kind.armor), "0", text(kind.speed), "1", _));
        EXPECT_EQ(entries[i]->texts.back().starts_with("Flies"), kind.flies) << entries[i]->texts.front();
    }
}

TEST(Encyclopedia, OnlyTheOpenPageOfEnemiesAnswers) {
    MenuStage stage;
    openBook(stage, "enemies");
    const Point previous{1136 * 0.2f, 640 / 7.0f};
    const Point next{1136 * 0.4f, previous.y};
    // On the first page the previous arrow is dead, so the selection has to stay.
    stage.tap(previous);
    EXPECT_EQ(stage.count(kSelection), 1);

    stage.tap(next);
    // On the second page both arrows are live and the selected enemy is out of sight, though its
    // text stays until another is tapped. Counts cannot be negative, so a sum of 0 means that both
    // are 0.
    EXPECT_EQ(stage.count(kSelection) + stage.count(kDisabledArrow), 0);
    EXPECT_TRUE(stage.showsText("Thug"));
    stage.tapOn("encyclopedia_creep_thumbs_0220.png");
    stage.advance(0.2);
    EXPECT_TRUE(stage.showsText("Gorilla"));
    EXPECT_EQ(stage.spriteShowing(kSelection)->position(), stage.all<EnemyDesc>().at(19)->position());

    // From page 2 the first tap reaches page 3, the last; the second must change nothing.
    stage.tap(next);
    stage.tap(next);
    EXPECT_TRUE(stage.showsText("3"));
    EXPECT_EQ(stage.spriteShowing(kDisabledArrow)->position(), next);
}

TEST(Encyclopedia, TheTipsTurnFromTheFirstToTheLastAndNoFurther) {
    MenuStage stage;
    openBook(stage, "tips");
    for (const std::string_view tip : kTips) {
        EXPECT_TRUE(stage.showsText(tip));
        const Label* label = stage.all<Label>().at(1);
        EXPECT_LT(fonts().measure(tip, {.font = label->style().font, .size = label->style().size}).width,
                  label->size().width)
            << "it would wrap: " << tip;
        // The tap after the last tip goes nowhere, so the number must still be 30 below, and one
        // step back gives 29.
        stage.tap(screenSize().at(0.6f, 0.3f));
    }
    EXPECT_TRUE(stage.showsText("30") && stage.showsText(kTips.back()));
    stage.tap(screenSize().at(0.4f, 0.3f));
    EXPECT_TRUE(stage.showsText("29"));
    EXPECT_EQ(stage.count(kDisabledArrow), 0);
}

} // namespace
} // namespace vortland
