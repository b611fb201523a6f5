/*
 * Shows the items the player owns and lets one be used by touching it. The counts live in the
 * store, not in the panel: an icon carries its store key as its name and its item number as its
 * tag, and a touch reads, lowers and redraws the count from there. Being open is the same as being
 * visible, and the portrait is told of each change.
 */
#include "Classes/ui/hud/Backpack.h"

#include "Classes/battle/GameManager.h"
#include "Classes/ui/MenuParts.h"
#include "Classes/ui/hud/Portraits.h"
#include "engine/store/Store.h"

namespace vortland {
namespace {

/// The items stand from right to left.
constexpr Point kFirstItem{540, -20};
// Item 0 stands at x = 540 and item 5 at 540 - 5 * 85 = 115.
constexpr Point kNextItem{-85, 0};

/// An icon's tag is its item, and its name is the key of its count.
void showCount(Sprite& icon, Label& label) {
    const int count = store().getInt(icon.name());
    // Pictures are numbered from 1 and items from 0, hence the + 1. An item that has run out gets
    // its "off" picture.
    icon.setFrame(filledIn(count > 0 ? "backPack_icons_000%d.png" : "backPack_icons_off_000%d.png", icon.tag() + 1));
    label.setText(std::to_string(count));
}

} // namespace

Backpack::Backpack(Portrait* portrait, UseItem useItem) : portrait_(portrait), useItem_(std::move(useItem)) {
    setFrame("backPack_hover.png");
    setAnchor({1, 0});
    // Already calls the portrait, which therefore must not be null.
    setOpen(false);
    // While open, the panel swallows touches that land on it between the icons; when closed it
    // lets them through.
    listenToTouches({.swallows = true,
                     .began = [this](const Touch& touch) { return isOpen() && containsWorldPoint(touch.location); }});
    for (int item = 0; item < kBackpackItemCount; ++item) addItem(item);
}

void Backpack::setOpen(bool open) {
    setVisible(open);
    portrait_->setActive(open);
}

void Backpack::addItem(int item) {
    Sprite* icon = addAt(Sprite::create(), kFirstItem + kNextItem * static_cast<float>(item));
    icon->setAnchor({1, 0});
    icon->setTag(item);
    icon->setName(GameManager::getInstance()->shopKeyOf(item));
    Label* label = icon->add(Label::create("", {.font = kPlainFont, .size = 20}));
    // Gives the icon its picture, and so its size, which the label's position on the next line
    // depends on.
    showCount(*icon, *label);
    label->setPosition(icon->size().at(0.75f, 0.25f));
    const auto began = [this, icon, label](const Touch& touch) {
        return onBackpackItemTouchBegan(*icon, *label, touch);
    };
    icon->listenToTouches({.swallows = true, .began = began});
}

bool Backpack::onBackpackItemTouchBegan(Sprite& icon, Label& label, const Touch& touch) {
    if (!isOpen() || !icon.containsWorldPoint(touch.location)) return false;
    const int count = store().getInt(icon.name());
    // The lower count is saved before the item takes effect. With none left it stays at 0, nothing
    // is used, and the panel still closes.
    store().setInt(icon.name(), count > 0 ? count - 1 : 0);
    if (count > 0) useItem_(icon.tag());
    showCount(icon, label);
    setOpen(false);
    return true;
}

} // namespace vortland
