#pragma once

#include "Classes/ui/upgrades/UpgradeKinds.h"
#include "engine/scene/Sprite.h"

namespace vortland {

/// One upgrade in the tree, centred on this origin.
class Icons final : public Sprite {
public:
    enum class IconsStatus { locked, available, bought };

    /// The row is the level and the column the line. It starts locked.
    static Icons* createNewIcons(int row, int column) { return makeWith<Icons>(&Icons::initNewIcons, row, column); }

    const UpgradeKind& kind() const { return kUpgradeKinds[index_]; }
    /// The store's key for whether it is bought, which all save slots share.
    const std::string& key() const { return key_; }
    SpriteFrame* pictureFrame() const { return picture_->frame(); }
    /// In this node's space.
    Rect touchArea() const { return selectionMarker_->bounds(); }

    IconsStatus getIconState() const { return status_; }
    void showIcon(IconsStatus status);
    /// Lights the picture, and makes it available.
    void setMayUpedate();
    /// Marks it as bought.
    void setUpdated();
    void iconIsSelect(bool selected) { selectionMarker_->setVisible(selected); }

private:
    void initNewIcons(int row, int column);

    int index_ = 0;
    std::string key_;
    IconsStatus status_ = IconsStatus::locked;
    Sprite* selectionMarker_ = nullptr;
    Sprite* picture_ = nullptr;
    Sprite* boughtMarker_ = nullptr;
};

} // namespace vortland
