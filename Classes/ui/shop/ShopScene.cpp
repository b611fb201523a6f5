/*
 * Runs the shop on a working copy of the slot's gems and item counts. init() loads them from the
 * store, touching a ware moves the glow and fills the board, and the buy button looks for the
 * glowing ware and changes the copy. Closing with the button writes the copy back. Items are
 * counted from 0 in the tables, but from 1 in picture names and in the types given to ShopIcon and
 * setBorad().
 */
#include "Classes/ui/shop/ShopScene.h"

#include "Classes/ui/MenuParts.h"
#include "Classes/ui/shop/ShopIcon.h"
#include "engine/core/Text.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Director.h"
#include "engine/store/Store.h"

#include <algorithm>
#include <limits>

namespace vortland {
namespace {

// A row's position in the table is the item's index, which also selects its stock, its store key
// and its pictures, so reordering rows would swap the wares.
struct Ware {
    std::string_view name;
    int price;
    Point place;     ///< On the counter.
    float rowOffset; ///< How far down the backpack's column it stands, as a fraction of the screen's height.
    std::string_view description;
};

// clang-format off
constexpr std::array<Ware, kBackpackItemCount> kWares{{
    {"BOY", 999, {640, 170}, 0,
     "THE BIG BAD BOY OF\n BOMBS! YOU ONLY NEED\n ONE OF THESE TO CLEAR THE\n BATTLEFIELD AND CLAIM THE\n"
     " SPOILS OF WAR! JUST TELL\n US WHERE TO DROP IT!"},
    {"ICE", 250, {830, 250}, 0.13f,
     "FREEZE THE WORLE!\n\n THE MAGIC IN THIS ROD WILL\n FREZE ALL BADDIES AND\n PREVENT NEW ONES FROM\n APPROACHING "},
    {"BOMB", 50, {485, 130}, 0.236f,
     "BLAST YOUR ENEMIES TO\n PLECES WITH THESE\n SPECIALLY DESIGNED\n GNOME EXPLOSIVES.\n\n DESTRUCTION GUARANTEED."},
    {"WATER", 50, {385, 145}, 0.346f,
     "THIS SPECIAL CONCOCTION\n WILL FREEZE YOUR ENEMIES\n HELPLESS IN PLACE FOR A\n WHILE"},
    {"HEARTBOX", 50, {280, 155}, 0.46f,
     "MAGICAL HEARTS TRAPPED\n IN A BOX.\n\n BREAK GLASS IN AN\n EMERGENCY TO GAIN 5\n EXTRA LIVES."},
    {"MONEY", 500, {800, 170}, 0.56f,
     "LEAVE NOTHING TO CHANCE.\n BRING EXTRA GOLD TO THE\n BATTLEFIELD!\n\n EACH BIG WORTH 500\n GOLD PIECES."},
}};
// clang-format on

constexpr int kFirstSelected = 2;
/// Half the width of the longest description, and a margin.
constexpr float kDescriptionReach = 96;

} // namespace

// The name, price and description labels must exist before initPicture(), which ends up writing to
// them through setBorad().
void ShopScene::init() {
    nameLabel_ = addLabel(24, {680, 560}, 1);
    priceLabel_ = addLabel(24, {900, 545}, 1);
    // Keeps the text inside narrow screens: a width of 960 gives 864, while 1024 gives the full
    // 900.
    descriptionLabel_ = addLabel(12, {std::min(900.0f, screenSize().width - kDescriptionReach), 440}, 1);
    initBackpackIcon();
    gems_ = store().getInt(GameManager::getInstance()->gemKey);
    gemLabel_ = addLabel(30, screenSize().at(0.35f, 0.92f), 1);
    gemLabel_->setText(std::to_string(gems_));
    initPicture();
    onBackKey(*this, closeScene);
}

// The labels start empty, and their callers or later updates fill them in.
Label* ShopScene::addLabel(float size, Point position, int z) {
    return addAt(Label::create("", {.font = kSignFont, .size = size}), position, z);
}

// Loads the owned counts as well as drawing them, so buying and closing depend on this having run.
void ShopScene::initBackpackIcon() {
    const float height = screenSize().height;
    for (int item = 0; item < kBackpackItemCount; ++item) {
        const float offset = kWares[item].rowOffset;
        Stock& stock = stock_[item];
        stock.owned = store().getInt(GameManager::getInstance()->shopKeyOf(item));
        // On a screen 640 high, the row with offset 0.13 has its picture at 0.59 * 640 = 377.6 and
        // its count 12.8 lower.
        stock.picture =
            addPicture(*this, filledIn("inaps_backPackIcons_000%d.png", item + 1), {156, (0.72f - offset) * height}, 3);
        stock.count = addLabel(24, {137, (0.7f - offset) * height}, 3);
        setBackpackIcon(item);
    }
}

void ShopScene::initPicture() {
    addPicture(*this, "inaps_BG.png", screenSize().centre());
    addPicture(*this, "inaps_stall.png")->setAnchor({0, 0});
    // Created without a frame, which setBorad() supplies below. It must therefore exist before
    // that call.
    board_ = addAt(Sprite::create(), {655, 440});
    for (int item = 0; item < kBackpackItemCount; ++item) addIcon(item);
    // Some ware has to glow from the start, or the buy button would find nothing to buy. Index 2
    // is the bomb, whose type for the board is 3.
    stock_[kFirstSelected].icon->setGlowing();
    setBorad(kFirstSelected + 1);
    addButton(*this, {"upgrades_buttons_0003.png", "upgrades_buttons_0004.png"}, screenSize().at(0.9f, 0.1f), 1,
              [this] { onShopClose(); });
    addButton(*this, {"inaps_buyButton_0001.png", "inaps_buyButton_0002.png"}, {780, 320}, 1,
              [this] { buySelected(); });
}

void ShopScene::addIcon(int item) {
    ShopIcon* icon = stock_[item].icon = addAt(ShopIcon::createIcon(item + 1), kWares[item].place);
    // However the touch ends, the ware that glows is the one on the board.
    const auto showPressed = [this, icon, item](bool pressed) {
        icon->setScale(pressed ? 0.9f : 1.0f);
        // The board changes as soon as the ware is pressed, but the glow moves on release. Until
        // then buySelected() still finds the previous ware.
        setBorad(item + 1);
        if (pressed) return;
        // Clears this icon too, and then lights it again, so that exactly one ware glows
        // afterwards.
        for (const Stock& other : stock_) other.icon->setNotGlowing();
        icon->setGlowing();
    };
    makePressable(*icon, {.area = icon->touchArea(), .swallows = true, .clicks = false, .showPressed = showPressed});
}

// Takes the type, not the index: 1 shows the first row of the table.
void ShopScene::setBorad(int type) {
    const Ware& ware = kWares[type - 1];
    board_->setFrame(filledIn("inaps_boardDrawings_000%d.png", type));
    descriptionLabel_->setText(ware.description);
    priceLabel_->setText(std::to_string(ware.price));
    nameLabel_->setText(ware.name);
}

void ShopScene::setBackpackIcon(int item) {
    const Stock& stock = stock_[item];
    // An item that is not owned loses its picture, while its count stays and reads 0.
    stock.picture->setVisible(stock.owned != 0);
    stock.count->setText(std::to_string(stock.owned));
}

// Takes the first glowing ware, and does nothing if none glows.
void ShopScene::buySelected() {
    for (int item = 0; item < kBackpackItemCount; ++item) {
        if (stock_[item].icon->isGlowing()) return buySth(item);
    }
}

void ShopScene::buySth(int item) {
    // Having exactly the price is enough: 250 gems buy the ice and leave 0. A refusal changes
    // neither gems nor stock.
    if (gems_ < kWares[item].price) return showBubble("inaps_bubble_needMore.png");
    gems_ -= kWares[item].price;
    // Stops at the largest int, where another increment would overflow.
    if (int& owned = stock_[item].owned; owned < std::numeric_limits<int>::max()) ++owned;
    setBackpackIcon(item);
    gemLabel_->setText(std::to_string(gems_));
    showBubble("inaps_bubble.png");
}

void ShopScene::showBubble(std::string_view frame) {
    // Each bubble fades for three seconds and then removes itself, so quick purchases can show
    // several on top of each other.
    addPicture(*this, frame, {650, 430}, 5)->run(sequence(fadeOut(3), removeSelf()));
}

void ShopScene::onShopClose() {
    const GameManager& slot = *GameManager::getInstance();
    store().setInt(slot.gemKey, gems_);
    // Writes whole counts rather than differences, under the same keys that initBackpackIcon()
    // read, so items that weren't bought keep their values.
    for (int item = 0; item < kBackpackItemCount; ++item) store().setInt(slot.shopKeyOf(item), stock_[item].owned);
    closeScene();
}

} // namespace vortland
