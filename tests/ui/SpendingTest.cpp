/*
 * Checks that gems and stars are spent exactly, by comparing the pictures on screen with the keys
 * in the store. The shop tests set the purse, buy, and then leave either by the done button, which
 * keeps the purchase, or by the back key, which undoes it. The upgrade tests open the tree through
 * one helper and follow its icons through the states locked, available and bought. They rely on
 * the order of the icons: six lines of five levels, one line after the other.
 */
#include "Classes/ui/shop/ShopIcon.h"
#include "Classes/ui/upgrades/Icons.h"
#include "tests/ui/MenuStage.h"

namespace vortland {
namespace {

using Status = Icons::IconsStatus;

constexpr std::string_view kBuyWare = "inaps_buyButton_0001.png";
constexpr std::string_view kBuyUpgrade = "upgrades_buyBut_0001.png";
constexpr std::string_view kDone = "upgrades_buttons_0003.png";

TEST(Shop, EveryWareCostsItsPriceAndNoLess) {
    const int prices[] = {999, 250, 50, 50, 50, 500};
    MenuStage stage;
    stage.launchToMapButtons();
    for (int item = 0; item < kBackpackItemCount; ++item) {
        SCOPED_TRACE(item);
        // Leaves the purse one gem short of a second purchase: at a price of 50 it holds 99, and
        // 49 remain after the first. So one buy must succeed and the next must fail. The value is
        // written while the map is already up, so the shop has to read the store when it opens.
        stage.fill({{"Slot1_Gem", 2 * prices[item] - 1}});
        stage.tapOn("butShop_0001.png");
        const ShopIcon* icon = stage.all<ShopIcon>().at(item);
        stage.tap(icon->toWorld(icon->touchArea().centre()));
        // Pictures count from 1 but store keys from 0: item 2 is picture 0003 and key
        // Slot1_Shop_2.
        const std::string packed = fmt::format("inaps_backPackIcons_000{}.png", item + 1);
        EXPECT_EQ(stage.count(packed), 0);

        stage.tapOn(kBuyWare);
        EXPECT_EQ(stage.count(packed), 1);
        EXPECT_EQ(stage.count("inaps_bubble_needMore.png"), 0);
        stage.tapOn(kBuyWare);
        EXPECT_EQ(stage.count("inaps_bubble_needMore.png"), 1);

        stage.tapOn(kDone);
        EXPECT_EQ(store().getInt(fmt::format("Slot1_Shop_{}", item)), 1);
        EXPECT_TRUE(stage.showsText(std::to_string(prices[item] - 1))) << "the map's purse follows";
    }
}

TEST(Shop, TheBackKeyGivesTheGemsBack) {
    MenuStage stage;
    stage.launchToMapButtons({{"Slot1_Gem", 50}});
    stage.tapOn("butShop_0001.png");
    stage.tapOn(kBuyWare);
    EXPECT_EQ(stage.count("inaps_backPackIcons_0003.png"), 1) << "the bomb is chosen to begin with";
    stage.pressBack();
    // The purchase had emptied the purse, so 50 here means that leaving by the back key undid it.
    EXPECT_EQ(store().getInt("Slot1_Gem"), 50);
    EXPECT_EQ(store().getInt("Slot1_Shop_2"), 0);
}

/// Line by line, each from its lowest level up.
std::vector<Icons*> openTree(MenuStage& stage, int stars) {
    stage.launchToMapButtons({{"Slot1_Star", stars}});
    stage.tapOn("butUpgrades_0001.png");
    return stage.all<Icons>();
}

long countOf(Status status, const std::vector<Icons*>& tree) {
    return std::ranges::count(tree, status, &Icons::getIconState);
}

TEST(Upgrades, OneStarBuysOneOfTheFourCheapest) {
    MenuStage stage;
    const std::vector<Icons*> tree = openTree(stage, 1);
    // With 65 stars six upgrades are open, one for each line. A single star reaches just four of
    // them, so the other two lines start at a higher price.
    EXPECT_EQ(countOf(Status::available, tree), 4);
    // Index 1 is the second level of the first line, still locked: its text can be read but no buy
    // button appears.
    stage.tap(tree[1]);
    EXPECT_TRUE(stage.showsText("LUMBERMILL"));
    EXPECT_EQ(stage.count(kBuyUpgrade), 0);

    // Index 5 is the lowest level of the second line. Its key is upgrades_icon_0_1, so the level
    // comes first in the key and the line second.
    stage.tap(tree[5]);
    stage.tapOn(kBuyUpgrade);
    EXPECT_EQ(countOf(Status::locked, tree), 29);
    EXPECT_EQ(stage.count(kBuyUpgrade), 0);
    stage.pressBack();
    EXPECT_EQ(store().getInt("upgrades_icon_0_1"), 1);
    // The default of -1 tells a stored zero from a key that was never written.
    EXPECT_EQ(store().getInt("Slot1_StarLeft", -1), 0);
}

TEST(Upgrades, AllTheStarsBuyTheWholeTreeAndAResetRefundsThem) {
    MenuStage stage;
    const std::vector<Icons*> tree = openTree(stage, 65);
    // The order matters: within a line a level stays locked until the one below it is bought, and
    // the tree lists the lower one first.
    for (const Icons* upgrade : tree) {
        stage.tap(upgrade);
        stage.tapOn(kBuyUpgrade);
    }
    EXPECT_EQ(countOf(Status::bought, tree), 30);
    // The whole tree costs exactly the 65 stars there are to win.
    EXPECT_EQ(store().getInt("Slot1_StarLeft", -1), 0);

    stage.tapOn("upgrades_buttons_0001.png");
    EXPECT_EQ(countOf(Status::available, tree), 6);
    EXPECT_EQ(store().getInt("upgrades_icon_4_5"), 0);
    EXPECT_EQ(store().getInt("Slot1_StarLeft"), 65);
    stage.tapOn(kDone);
    EXPECT_NE(stage.first<GameView>(), nullptr);
}

TEST(Upgrades, ASecondFingerCannotSlipALockedUpgradeUnderTheBuyButton) {
    MenuStage stage;
    const std::vector<Icons*> tree = openTree(stage, 1);
    // An upgrade is already chosen when the tree opens, so the button can be found without tapping
    // an icon.
    const Point buy = Stage::centreOf(stage.spriteShowing(kBuyUpgrade));
    // Finger 1 holds the buy button while the other finger selects the last, locked icon. Lifting
    // finger 1 must then buy nothing, although the press began on a valid choice.
    stage.press(buy, 1);
    stage.tap(tree.back());
    stage.release(buy, 1);
    EXPECT_EQ(store().getInt("upgrades_icon_4_5"), 0);
    EXPECT_EQ(store().getInt("Slot1_StarLeft", 1), 1);
}

} // namespace
} // namespace vortland
