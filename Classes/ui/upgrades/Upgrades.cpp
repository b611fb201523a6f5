/*
 * Shows the upgrade tree and spends stars on it. The icons stand in lines_ by line and then level,
 * and their statuses are worked out from the store and the stars left. A touch on an icon selects
 * it, which fills the panel and decides whether the buy button shows. Buying and resetting both
 * write the purchase keys first and then go through setStarsLeft, which stores the new sum, works
 * out the statuses again and renews the selection.
 */
#include "Classes/ui/upgrades/Upgrades.h"

#include "Classes/battle/GameManager.h"
#include "Classes/ui/MenuParts.h"
#include "Classes/ui/upgrades/Icons.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "engine/store/Store.h"

namespace vortland {
namespace {

using Status = Icons::IconsStatus;

constexpr std::string_view kSeededKey = "upgrades_icon_sta_isExit";
/// The middle of the information panel, as a fraction of the screen's width.
constexpr float kInfoX = 0.82f;

Sprite* addPressable(Node& parent, const MenuItem::Face& face, Point position, Pressable button) {
    Sprite* sprite = addPicture(parent, face.normal, position, 1);
    // Set here for the two frames of `face`, so a showPressed that the caller put into `button` is
    // replaced.
    button.showPressed = [sprite, face](bool pressed) { sprite->setFrame(pressed ? face.pressed : face.normal); };
    makePressable(*sprite, button);
    return sprite;
}

} // namespace

void Upgrades::init() {
    const GameManager& slot = *GameManager::getInstance();
    totalStars_ = store().getInt(slot.starKey);
    // Until the slot has stored what is left, its whole total is there to spend.
    starsLeft_ = store().getInt(slot.starLeftKey, totalStars_);

    addTiledBackdrop(*this);
    addTreePanel();
    for (int line = 0; line < kUpgradeLines; ++line) addLine(line);
    addInfoPanel();
    addButtons();
    // This needs the icons, whose keys it writes, and must come before initalState, which reads
    // those keys.
    if (!store().getBool(kSeededKey)) {
        initalOriginalSta();
        store().setBool(kSeededKey, true);
    }
    initalState();
    // select takes the marker off selected_ first, so this must point at an icon before the first
    // call.
    selected_ = lines_[0][0];
    select(selected_);
    onBackKey(*this, closeScene);
}

void Upgrades::addTreePanel() {
    constexpr float kOverlap = 5;
    const Point leftEnd = screenSize().at(0.05f, 0.5f);
    addPicture(*this, "upgrades_bg2_tileRight.png", leftEnd, 1)->setFlippedX(true);
    for (int piece = 1; piece <= 13; ++piece) {
        Sprite* middle = addPicture(*this, "upgrades_bg2_tileMid.png", {}, 1);
        // Neighbouring pieces share 5 units. At a width of 50 they are 45 apart, so the second
        // lies 90 from the left end.
        middle->setPosition(leftEnd + Point{static_cast<float>(piece) * (middle->size().width - kOverlap), 0});
    }
    addPicture(*this, "upgrades_bg2_tileRight.png", screenSize().at(0.61f, 0.5f), 1);
}

void Upgrades::addLine(int line) {
    const float across = 0.08f + 0.1f * static_cast<float>(line);
    addPicture(*this, filledIn("upgrades_bg_icons_000%d.png", line + 1), screenSize().at(across, 0.1f), 2);
    for (int level = 0; level < kUpgradeLevels; ++level) {
        const Point place = screenSize().at(across, 0.25f + 0.15f * static_cast<float>(level));
        // lines_ takes the line first, createNewIcons the level first.
        Icons* upgrade = lines_[line][level] = addAt(Icons::createNewIcons(level, line), place, 2);
        const auto showPressed = [this, upgrade](bool pressed) {
            // The selection moves as the finger goes down. Lifting it changes nothing.
            if (pressed) onIconTouchBegan(upgrade);
        };
        makePressable(*upgrade, {.area = upgrade->touchArea(), .showPressed = showPressed});
    }
}

void Upgrades::addInfoPanel() {
    const Size screen = screenSize();
    // The labels start empty. initalState fills in the stars and select the rest, so both must run
    // after this.
    const auto addLabel = [this](float size, Colour colour, Point position) {
        return addAt(Label::create("", {.font = kPlainFont, .size = size, .colour = colour}), position, 2);
    };
    stretchWithScreen(*addPicture(*this, "upgrades_info.png", screen.at(kInfoX, 0.66f), 1));
    starsLabel_ = addLabel(50, kWhite, screen.at(0.85f, 0.91f));
    costLabel_ = addLabel(28, kBlack, screen.at(0.92f, 0.75f));
    titleLabel_ = addLabel(25, {150, 0, 0}, screen.at(kInfoX, 0.6f));
    descriptionLabel_ =
        addTextBox(*this, {.font = kPlainFont, .size = 20, .colour = kBlack, .alignment = Alignment::centre},
                   Rect::around(screen.at(kInfoX, 0.38f), {screen.width * 0.3f, screen.height * 0.4f}), 2);
    picture_ = addAt(Sprite::create(), screen.at(kInfoX, 0.7f), 2);
}

void Upgrades::addButtons() {
    const Size screen = screenSize();
    buyButton_ = addPressable(*this, {"upgrades_buyBut_0001.png", "upgrades_buyBut_0002.png"}, screen.at(kInfoX, 0.23f),
                              {.action = [this] { onBuyButTouchEnded(); }});
    addPressable(*this, {"upgrades_buttons_0001.png", "upgrades_buttons_0002.png"}, screen.at(0.73f, 0.07f),
                 {.clicks = false, .action = [this] { resetStaEnded(); }});
    addPressable(*this, {"upgrades_buttons_0003.png", "upgrades_buttons_0004.png"}, screen.at(0.91f, 0.07f),
                 {.action = onConfirmTouchEnded});
}

void Upgrades::initalState() {
    starsLabel_->setText(std::to_string(starsLeft_));
    for (const auto& line : lines_) {
        // Levels open from the bottom up. With costs of 1, 2 and 3, the first bought and 2 stars
        // left, the second is available and the third locked, whatever the stars. A purchase
        // recorded above a level that is not bought shows as locked too.
        bool allBelowBought = true;
        for (Icons* upgrade : line) {
            Status status = Status::locked;
            if (allBelowBought && store().getInt(upgrade->key()) == 1) {
                status = Status::bought;
            } else if (allBelowBought && upgrade->kind().cost <= starsLeft_) {
                status = Status::available;
            }
            upgrade->showIcon(status);
            allBelowBought = status == Status::bought;
        }
    }
}

void Upgrades::initalOriginalSta() {
    for (const auto& line : lines_) {
        for (const Icons* upgrade : line) store().setInt(upgrade->key(), 0);
    }
}

void Upgrades::select(Icons* upgrade) {
    // The old marker goes off before the new one comes on. In the other order, selecting the same
    // icon again, as setStarsLeft does, would leave it without a marker.
    selected_->iconIsSelect(false);
    selected_ = upgrade;
    upgrade->iconIsSelect(true);
    costLabel_->setText(std::to_string(upgrade->kind().cost));
    titleLabel_->setText(upgrade->kind().title);
    descriptionLabel_->setText(upgrade->kind().description);
    picture_->setFrame(upgrade->pictureFrame());
    showBuyBut(upgrade);
}

void Upgrades::showBuyBut(const Icons* upgrade) {
    buyButton_->setVisible(upgrade->getIconState() == Status::available);
}

void Upgrades::onBuyButTouchEnded() {
    // A second finger may have moved the selection, or bought it, while the button was held.
    if (selected_->getIconState() != Status::available) return;
    // Recorded before setStarsLeft, which reads the key again to show the icon as bought. An
    // available upgrade costs no more than the stars left, so the sum stays at zero or above.
    store().setInt(selected_->key(), 1);
    setStarsLeft(starsLeft_ - selected_->kind().cost);
}

void Upgrades::resetStaEnded() {
    // The keys are cleared first, so that the statuses are worked out from an empty tree and the
    // full total.
    initalOriginalSta();
    setStarsLeft(totalStars_);
}

void Upgrades::onConfirmTouchEnded() {
    closeScene();
}

void Upgrades::setStarsLeft(int stars) {
    starsLeft_ = stars;
    store().setInt(GameManager::getInstance()->starLeftKey, stars);
    // Reads starsLeft_, so that is set above. The statuses must be new before select, which shows
    // or hides the buy button by them.
    initalState();
    select(selected_);
}

} // namespace vortland
