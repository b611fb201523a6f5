/*
 * Runs the title screen, which moves between a start board hanging from the logo and a panel of
 * save slots. init() places everything, with the board hidden and the panel below the screen, and
 * arrived() plays the logo's entrance before the board drops. Opening and closing the panel swap
 * the two by slides, and the board's visibility also tells the back key what to do. The logo's
 * position anchors the board and the panel, so the logo has to be placed first.
 */
#include "Classes/ui/title/WelcomeScene.h"

#include "Classes/battle/SoundManager.h"
#include "Classes/ui/MenuParts.h"
#include "Classes/ui/title/SlotMenu.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Director.h"
#include "engine/store/Store.h"

namespace vortland {
namespace {

constexpr float kSlideTime = 0.3f;
// An offset from the panel's open place, which is {}: 500 below it.
constexpr Point kSaveMenuAway{0, -500};

struct SoundSwitch {
    std::string_view key;
    std::string_view onFrame;
    std::string_view offFrame;

    // A setting that was never stored counts as on.
    bool isOn() const { return store().getInt(key, 1) == 1; }
    std::string_view frame() const { return isOn() ? onFrame : offFrame; }
};

constexpr SoundSwitch kMusicSwitch{kMusicSwitchKey, "options_overlay_buttons_0001.png",
                                   "options_overlay_buttons_0002.png"};
constexpr SoundSwitch kEffectsSwitch{kEffectsSwitchKey, "options_overlay_buttons_0003.png",
                                     "options_overlay_buttons_0004.png"};

/// The setting changes when the finger comes down; the picture and the music follow when it lifts.
Sprite* addSwitch(Node& parent, const SoundSwitch& kind) {
    Sprite* button = addPicture(parent, kind.frame());
    // Keeps a reference to the switch description, so that must outlive the button. Both
    // descriptions here are constants with static storage.
    const auto showPressed = [button, &kind](bool pressed) {
        button->setScale(pressed ? 1.1f : 1.0f);
        // The stored value is flipped on press, so the release below already reads the new state.
        if (pressed) return store().setBool(kind.key, !kind.isOn());
        button->setFrame(kind.frame());
        // Music that is playing has to be paused or resumed at once. The effects switch changes
        // just its stored setting and picture here.
        if (kind.key == kMusicSwitchKey) kind.isOn() ? audio().resumeMusic() : audio().pauseMusic();
    };
    makePressable(*button, {.clicks = false, .showPressed = showPressed});
    return button;
}

/// A slide that is still under way would otherwise have the last word.
void redirect(Node& node, Action slide) {
    node.stopActions();
    node.run(std::move(slide));
}

} // namespace

void WelcomeScene::init() {
    initBackGround();
    initLogo();
    initMenu_save();
    initButton_start();
    initSoundButton();
    onBackKey(*this, [this] { goBack(); });
}

void WelcomeScene::initBackGround() {
    addPicture(*this, "mainmenu_bg.png", screenSize().centre(), -1);
}

void WelcomeScene::initLogo() {
    logo_ = addPicture(*this, "logo.png", {}, 9);
    // Puts the logo's upper edge at the top of the screen for its full size: a logo 200 high on a
    // screen 640 high is centred at 540. The small scale is where the entrance starts.
    logo_->setPosition(screenSize().at(0.5f, 1) - logo_->size().at(0, 0.5f));
    logo_->setScale(0.2f);
}

void WelcomeScene::initMenu_save() {
    saveMenu_ = addAt(Node::create(), kSaveMenuAway);
    // The node is shifted away as a whole, so its children can use the coordinates they have once
    // it is open.
    Sprite* panel = addPicture(*saveMenu_, "mainmenu_saveslot_bg.png", logo_->position() - logo_->size().at(0, 0.7f));
    // A panel 800 wide sets its cards 230 apart.
    const Point toNextCard{panel->size().width / 4 + 30, 0};
    panel->addAt(SlotMenu::createMenu(1), panel->size().centre() - toNextCard);
    panel->addAt(SlotMenu::createMenu(2), panel->size().centre());
    panel->addAt(SlotMenu::createMenu(3), panel->size().centre() + toNextCard);

    MenuItem* close = addButton(*saveMenu_, {"mainmenu_saveslot_close_0001.png", "mainmenu_saveslot_close_0002.png"},
                                {}, 0, withClick([this] { savemenuCloseCallback(); }));
    // Placed after creation because the height depends on the button itself: its position is its
    // own height plus 2 above the panel's lower edge.
    close->setPosition({panel->position().x, panel->bounds().bottom() + close->size().height + 2});
}

void WelcomeScene::initButton_start() {
    // Waits at the logo's position but at 1, behind the logo's 9, so that it seems to drop out
    // from behind it.
    startBoard_ = addPicture(*this, "menu_startchain_0001.png", logo_->position(), 1);
    startBoard_->setVisible(false);
    const Size size = startBoard_->size();
    // Touches on the chains don't count. For a board of 300 by 240 the area runs from 40 to 260
    // across and from 30 to 125 up.
    const Rect signUnderChains{{40, 30}, {size.width - 80, size.height / 3 + 15}};
    const auto showPressed = [this](bool pressed) {
        startBoard_->setFrame(pressed ? "menu_startchain_0002.png" : "menu_startchain_0001.png");
    };
    makePressable(*startBoard_,
                  {.area = signUnderChains, .showPressed = showPressed, .action = [this] { openSaveMenu(); }});
}

void WelcomeScene::initSoundButton() {
    SoundManager::playWelcomeBackMusic();
    Sprite* music = addSwitch(*this, kMusicSwitch);
    // Sits in the upper left corner with a margin of 10: a picture of 60 by 60 is centred 40 from
    // both edges.
    music->setPosition(screenSize().at(0, 1) + music->size().at(0.5f, -0.5f) + Point{10, -10});
    addSwitch(*this, kEffectsSwitch)->setPosition(music->position() + music->size().at(1, 0));
}

void WelcomeScene::arrived() {
    // Grows past full size in 0.5 seconds and settles in 0.2. The shine and the board wait for
    // that, as both are placed for the logo at scale 1.
    logo_->run(sequence(scaleTo(0.5f, 1.5f), scaleTo(0.2f, 1), call([this] { initLogoAnimation(); }),
                        call([this] { initButton_startAnimation(); })));
}

void WelcomeScene::initLogoAnimation() {
    // 21 frames of 0.1 seconds make a loop of 2.1 seconds, drawn at 10, just in front of the logo.
    Animation* shine = Animation::create(assets().numberedFrames("logo_brillo_00%02d.png", 1, 21), 0.1f);
    addPicture(*this, "logo_brillo_0001.png", logo_->position(), 10)->run(forever(animate(shine)));
}

// Runs after the entrance and again whenever the panel closes.
void WelcomeScene::initButton_startAnimation() {
    startBoard_->setVisible(true);
    redirect(*startBoard_, moveTo(kSlideTime, logo_->position() - Point{0, 180}));
}

void WelcomeScene::openSaveMenu() {
    startBoard_->setVisible(false);
    // The board vanishes at once, but goes back behind the logo unseen, after 0.3 seconds of
    // waiting and 0.3 of sliding. The next drop can then start from there, and one that comes
    // sooner replaces this slide.
    redirect(*startBoard_, sequence(delay(kSlideTime), moveTo(kSlideTime, logo_->position())));
    setSaveMenuVisible();
}

void WelcomeScene::savemenuCloseCallback() {
    setSaveMenuInVisible();
    initButton_startAnimation();
}

void WelcomeScene::setSaveMenuVisible() {
    redirect(*saveMenu_, moveTo(kSlideTime, {}));
}

void WelcomeScene::setSaveMenuInVisible() {
    redirect(*saveMenu_, moveBy(kSlideTime, kSaveMenuAway));
}

void WelcomeScene::goBack() {
    // A hidden board is read as an open panel, so back closes that first. With the board showing,
    // it quits.
    if (!startBoard_->isVisible()) return savemenuCloseCallback();
    audio().stopMusic();
    director().quit();
}

} // namespace vortland
