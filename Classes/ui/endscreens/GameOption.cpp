/*
 * Fills the shared board with a close button and three switches, two of which are kept in the
 * store. A switch is a face with an "off" picture laid on it, and the visibility of that picture
 * is the switch's whole state while the screen is up. A tap flips it and passes the new state to
 * the switch's own callback.
 */
#include "Classes/ui/endscreens/GameOption.h"

#include "Classes/battle/SoundManager.h"
#include "Classes/ui/MenuParts.h"
#include "Classes/ui/hud/PlayerStateMenu.h"
#include "engine/audio/Audio.h"
#include "engine/store/Store.h"

namespace vortland {
namespace {

Sprite* addOff(Sprite& face) {
    return addPicture(face, "options_optButtons_off.png", {95, 85});
}

void onSoundToggleTouchEnded(Sprite& off, const std::function<void(bool)>& switched) {
    // If the "off" picture is showing, the tap turns the switch on: nowOn is true, the picture is
    // hidden, and the callback gets true.
    const bool nowOn = off.isVisible();
    off.setVisible(!nowOn);
    switched(nowOn);
}

} // namespace

void GameOption::init() {
    frameNode_ = initOption();
    initButton();
}

void GameOption::initButton() {
    addButton(*frameNode_, {"options_close_0001.png", "options_close_0002.png"}, {337, 156}, 0,
              withClick([this] { onOptionCloseTouch(); }));
    // Music that is playing must be paused or resumed at once as well as saved; the effects switch
    // below only saves its setting. Both count as on until the player has chosen.
    addSwitch(-200, "options_optButtons_0001.png", store().getBool(kMusicSwitchKey, true), [](bool on) {
        on ? audio().resumeMusic() : audio().pauseMusic();
        store().setBool(kMusicSwitchKey, on);
    });
    addSwitch(0, "options_optButtons_0003.png", store().getBool(kEffectsSwitchKey, true),
              [](bool on) { store().setBool(kEffectsSwitchKey, on); });
    // The third switch has no setting behind it.
    addSwitch(200, "options_optButtons_0005.png", true, [](bool) {});
}

void GameOption::addSwitch(float x, std::string_view frame, bool on, std::function<void(bool)> switched) {
    Sprite* socket = addPicture(*frameNode_, "options_butBg_0001.png", {x, 50});
    Sprite* face = addPicture(*socket, frame, socket->size().centre());
    Sprite* off = addOff(*face);
    off->setVisible(!on);
    makeBoardButton(*face, [off, switched = std::move(switched)] { onSoundToggleTouchEnded(*off, switched); });
}

// The HUD takes the options away, since it also slides them in. Under any other parent the close
// button does nothing.
void GameOption::onOptionCloseTouch() {
    if (auto* hud = dynamic_cast<PlayerStateMenu*>(parent())) hud->removeGameOption();
}

} // namespace vortland
