/*
 * Shows one upgrade as locked, available or bought by swapping its picture and a marker. The
 * status is kept together with the picture, so changes should go through these methods.
 */
#include "Classes/ui/upgrades/Icons.h"

#include "engine/core/Text.h"

namespace vortland {

void Icons::initNewIcons(int row, int column) {
    // Numbers the icons column by column, so row 2 of column 1 is kUpgradeLevels + 2. Picture
    // names use this plus 1.
    index_ = column * kUpgradeLevels + row;
    key_ = filledIn("upgrades_icon_%d_%d", row, column);
    selectionMarker_ = add(Sprite::fromFrame("upgrades_icons_0031.png"));
    picture_ = add(Sprite::create());
    boughtMarker_ = add(Sprite::fromFrame("upgrades_icons_0032.png"), 1);
    iconIsSelect(false);
    showIcon(IconsStatus::locked);
}

void Icons::showIcon(IconsStatus status) {
    status_ = status;
    boughtMarker_->setVisible(false);
    if (status == IconsStatus::locked) return picture_->setFrame(filledIn("upgrades_icons_off_%04d.png", index_ + 1));
    // A bought icon passes through available first, because that step sets the lit picture which
    // the marker goes on.
    setMayUpedate();
    if (status == IconsStatus::bought) setUpdated();
}

void Icons::setMayUpedate() {
    status_ = IconsStatus::available;
    picture_->setFrame(filledIn("upgrades_icons_%04d.png", index_ + 1));
}

void Icons::setUpdated() {
    status_ = IconsStatus::bought;
    boughtMarker_->setVisible(true);
}

} // namespace vortland
