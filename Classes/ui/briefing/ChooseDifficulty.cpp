/*
 * Builds a level's briefing and starts the battle in the chosen mode. The layer is set up in two
 * steps: init() lays out the page and the toggles, and initWithLevel() then fills in the level's
 * texts, badges and unlocked modes, so it needs the toggles to exist. From there mode_ ties
 * everything together: a tap on a bookmark changes it, the two labels follow it, and the start
 * button passes it on with the level.
 */
#include "Classes/ui/briefing/ChooseDifficulty.h"

#include "Classes/ui/MenuParts.h"
#include "Classes/ui/Navigation.h"
#include "Classes/ui/TextFile.h"
#include "engine/core/Text.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Director.h"
#include "engine/store/Store.h"

namespace vortland {
namespace {

// The order matters: showModeTexts() finds a text by its index here. There must be one blue and
// one black text for each mode after the title.
constexpr std::string_view kTextKeys[] = {"blueStrTop", "blueStr1",  "blueStr2", "blueStr3",
                                          "blackStr1",  "blackStr2", "blackStr3"};

/// The result that opens the two harder modes, and the best there is.
constexpr int kThreeStars = 3;
constexpr int kBestResult = 5;

// The first three badges share frames 1 and 2, the fourth has 3 and 4, the fifth 5 and 6. A result
// of 4 thus shows frames 1, 1, 1, 3 and 6.
struct Badge {
    Point place;
    float rotation;
    int earnedFrame; ///< The frame after it shows the badge before it is earned.
};

/// A result of n earns the first n.
constexpr std::array<Badge, kBestResult> kBadges{
    {{{210, 580}, -30, 1}, {{260, 600}, -15, 1}, {{310, 605}, 0, 1}, {{360, 600}, 15, 3}, {{410, 580}, 30, 5}}};

/// A toggle's faces, in order.
enum ToggleFace { kChosen, kAvailable, kLocked };
constexpr Point kChosenRise{0, 20};
constexpr float kRiseTime = 0.1f;

std::vector<MenuItem::Face> facesOf(int mode) {
    const auto frame = [](int number) { return filledIn("levelSelect_butModes_000%d.png", number); };
    const std::string chosen = frame(5 + mode);
    const std::string available = frame(1 + mode);
    // Mode 0 has no locked face, so it must never be given kLocked. For the others, frames 5 to 7
    // are chosen, 1 to 3 available, and 4 is the lock they share.
    if (mode == 0) return {{chosen, available}, {available, chosen}};
    return {{chosen, chosen}, {available, available}, {frame(4), frame(4)}};
}

void showFace(MenuItem& toggle, ToggleFace face) {
    toggle.setFaceIndex(face);
    // Only an available toggle can be tapped. The chosen one is disabled, so starMenuCallback()
    // does not get the mode that is already set.
    toggle.setEnabled(face == kAvailable);
}

} // namespace

Scene* ChooseDifficulty::createSceneWithLevel(int level) {
    return Scene::holding(makeWith<ChooseDifficulty>(&ChooseDifficulty::initWithLevel, level));
}

void ChooseDifficulty::init() {
    const float width = screenSize().width;
    addTiledBackdrop(*this, {320, 160});
    addPicture(*this, "LevelSelect_Bg.png", screenSize().centre(), 1);
    addPicture(*this, "LevelSelect_loupe.png", {width * 0.21f, 390}, 2);
    addCloseButton(*this, {"LevelSelect_Back_0001.png", "LevelSelect_Back_0002.png"}, {width * 0.87f, 580});
    addButton(*this, {"levelSelect_startMode_0001.png", "levelSelect_startMode_0002.png"}, {width * 0.8f, 100}, 2,
              withClick([this] { menuCallnext(); }));
    addModeToggles();
    onBackKey(*this, closeScene);
}

void ChooseDifficulty::addModeToggles() {
    Menu* menu = add(Menu::create(), 2);
    for (int mode = 0; mode < kModeCount; ++mode) {
        const Point place{screenSize().width * 0.12f * static_cast<float>(mode + 1), 20};
        toggles_[mode] =
            menu->addAt(MenuItem::toggle(facesOf(mode), withClick([=, this] { starMenuCallback(mode); })), place);
        showFace(*toggles_[mode], mode == 0 ? kChosen : kLocked);
    }
}

void ChooseDifficulty::initWithLevel(int level) {
    level_ = level;
    // Even when the file fails, there is an empty string for each key, so the indexing below and
    // in showModeTexts() holds.
    texts_ = TextFile::load(filledIn("level%d_description.xml", level)).lastRecordInPlace(kTextKeys);
    addWriting(620, 40, kBlack)->setText(texts_.front());
    blueLabel_ = addWriting(570, 30, {65, 94, 241});
    blackLabel_ = addWriting(525, 21, kBlack);
    showModeTexts();

    const int result = store().getInt(GameManager::getInstance()->levelStarKeyOf(level));
    // Mode 0 starts out chosen and so raised by 20. On a level without a result it stands at 40.
    toggles_[0]->setPosition(toggles_[0]->position() + kChosenRise * (result == 0 ? 2 : 1));
    // A stored number above 5 counts as 0: no badge is earned and the harder modes stay locked.
    setBadges(result <= kBestResult ? result : 0);
    addPicture(*this, filledIn("thumb_stage%d.png", level + 1), {260, 400}, 1);
}

/// A line or paragraph on the right-hand page, which lies at a slant.
Label* ChooseDifficulty::addWriting(float top, float size, Colour colour) {
    constexpr float kPageWidth = 450;
    // The box reaches from the bottom of the screen up to `top`, which is where the first line
    // starts.
    const Rect box{{screenSize().width / 2, 0}, {kPageWidth, top}};
    Label* label = addTextBox(*this, {.font = kHandFont, .size = size, .colour = colour}, box, 1);
    label->setRotation(3);
    return label;
}

void ChooseDifficulty::setBadges(int result) {
    for (int i = 0; i < kBestResult; ++i) {
        const Badge& badge = kBadges[i];
        const int frame = i < result ? badge.earnedFrame : badge.earnedFrame + 1;
        addPicture(*this, filledIn("levelSelect_badges_000%d.png", frame), badge.place, 9)->setRotation(badge.rotation);
    }
    // A result of 2 leaves the other modes locked as addModeToggles() made them; 3 opens them all
    // at once.
    if (result < kThreeStars) return;
    for (int mode = 1; mode < kModeCount; ++mode) showFace(*toggles_[mode], kAvailable);
}

void ChooseDifficulty::starMenuCallback(int mode) {
    // The old bookmark has to be lowered before mode_ changes, as mode_ is the only record of
    // which one is raised.
    toggles_[mode_]->run(moveBy(kRiseTime, -kChosenRise));
    showFace(*toggles_[mode_], kAvailable);
    mode_ = mode;
    toggles_[mode_]->run(moveBy(kRiseTime, kChosenRise));
    showFace(*toggles_[mode_], kChosen);
    showModeTexts();
}

void ChooseDifficulty::showModeTexts() {
    // Index 0 is the title. With three modes, mode 1 takes texts 2 and 5.
    blueLabel_->setText(texts_[1 + mode_]);
    blackLabel_->setText(texts_[1 + kModeCount + mode_]);
}

void ChooseDifficulty::menuCallnext() {
    // Level and mode are copied, since the callback may run after this layer is gone.
    afterAdBreak([level = level_, mode = mode_] { goToBattle(level, mode); });
}

} // namespace vortland
