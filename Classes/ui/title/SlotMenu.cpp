/*
 * Shows one save slot and lets the player start it or delete it. The card has two tagged children,
 * the deletion question and the slot's content, and showConfirmation() shows one while hiding the
 * other. An empty slot and a used one differ in that content and in whether the delete button
 * shows. The card reads and clears the store through its own key names, while starting a game
 * switches the shared GameManager to the slot.
 */
#include "Classes/ui/title/SlotMenu.h"

#include "Classes/ui/MenuParts.h"
#include "Classes/ui/Navigation.h"
#include "engine/audio/Audio.h"
#include "engine/core/Text.h"
#include "engine/store/Store.h"

namespace vortland {
namespace {

/// The tags of the card's two children: the question before a deletion, and what the slot holds.
constexpr int LABEL_HINT = 201;
// Tags the tally of a used slot as well as the "new game" text, so a card has one such child in
// either state.
constexpr int NEWGAME = 301;

// Heights as fractions of the card: on a card 240 high the lines lie at 160 and 80.
constexpr float kUpperLine = 2.0f / 3;
constexpr float kLowerLine = 1.0f / 3;

Label* cardText(std::string text, float size = 32) {
    return Label::create(std::move(text), {.font = kCardFont, .size = size, .colour = {219, 205, 139}});
}

// The same frame for both states, so the button's picture doesn't change while it is pressed.
MenuItem::Face singleFace(const std::string& frame) {
    return {frame, frame};
}

void startSlotGame(int num) {
    GameManager& game = *GameManager::getInstance();
    // Must come before slotKey is used, since the key names depend on the chosen slot. Storing 1
    // there makes the card show progress from then on.
    game.setInstance(num);
    audio().stopMusic();
    store().setInt(game.slotKey, 1);
    goFromTitleToMap();
}

} // namespace

void SlotMenu::initWithNum(int num) {
    slot_.setInstance(num);
    card_ = addPicture(*this, "mainmenu_saveslot_0001.png");
    // The card is centred on this origin, so half its size is its upper right corner. A card of
    // 200 by 240 puts the button at (80, 100).
    deleteButton_ = addButton(*this, {"mainmenu_saveslot_delete_0001.png", "mainmenu_saveslot_delete_0002.png"},
                              card_->size().centre() - Point{20, 20}, 0, [this] { button_Savelot_Delete_callback(); });
    addConfirmation();
    // Either branch adds the child tagged NEWGAME, which showConfirmation() uses without a null
    // check.
    store().getBool(slot_.slotKey) ? addProgress() : createNewGame();
    listenToCard();
}

// Built hidden at the start, because the card's touch handler asks for this child on every touch.
void SlotMenu::addConfirmation() {
    const Size size = card_->size();
    Node* group = card_->add(Node::create());
    group->setTag(LABEL_HINT);
    group->setVisible(false);
    group->addAt(cardText("DELETE SLOT?"), size.at(0.5f, kUpperLine));
    addButton(*group, singleFace("mainmenu_saveslot_confirmdelete_0001.png"), size.at(0.25f, kLowerLine), 0,
              [this] { conform_delete(); });
    addButton(*group, singleFace("mainmenu_saveslot_confirmdelete_0002.png"), size.at(0.75f, kLowerLine), 0,
              [this] { cancel_delete(); });
}

void SlotMenu::addProgress() {
    const Size size = card_->size();
    Node* group = card_->add(Node::create());
    group->setTag(NEWGAME);
    group->addAt(cardText(filledIn("SLOT %d", slot_.currentSlot)), size.at(0.5f, kUpperLine));
    addPicture(*group, "mainmenu_saveslot_icons_0001.png", size.at(0.25f, kLowerLine));
    group->addAt(cardText(starTally(store().getInt(slot_.starKey))), size.at(0.625f, kLowerLine));
}

void SlotMenu::createNewGame() {
    // Serves both a slot that was empty from the start and one that has just been deleted.
    card_->addAt(cardText("new game", 42), card_->size().centre())->setTag(NEWGAME);
    deleteButton_->setVisible(false);
}

void SlotMenu::listenToCard() {
    const auto began = [this](const Touch& touch) {
        // While the question is up the card refuses touches, so a tap beside the two answers can't
        // start the slot.
        if (card_->childTagged(LABEL_HINT)->isVisible() || !card_->containsWorldPoint(touch.location)) return false;
        card_->setFrame("mainmenu_saveslot_0002.png");
        return true;
    };
    // The start callback holds a copy of the slot number instead of this card, so it doesn't
    // depend on the card still existing after the ad break.
    card_->listenToTouches(
        {.swallows = true,
         .began = began,
         .ended = [num = slot_.currentSlot](const Touch&) { afterAdBreak([num] { startSlotGame(num); }); },
         .cancelled = [this](const Touch&) { card_->setFrame("mainmenu_saveslot_0001.png"); }});
}

void SlotMenu::showConfirmation(bool asking) {
    card_->childTagged(LABEL_HINT)->setVisible(asking);
    card_->childTagged(NEWGAME)->setVisible(!asking);
    deleteButton_->setVisible(!asking);
}

void SlotMenu::conform_delete() {
    // The order matters here. This call shows the delete button, which createNewGame() then hides
    // again, and the old content must go before new content takes the same tag.
    showConfirmation(false);
    card_->removeChildTagged(NEWGAME);
    createNewGame();
    deleteRecord();
}

// Works on the names in slot_, so deleting a card leaves the slot chosen in the shared GameManager
// alone.
void SlotMenu::deleteRecord() {
    // Zero in slotKey is what makes the slot count as empty the next time a card is built for it.
    for (const std::string& key :
         {slot_.slotKey, slot_.downCountKey, slot_.newDownKey, slot_.starLeftKey, slot_.starKey, slot_.gemKey}) {
        store().setInt(key, 0);
    }
    for (int level = 0; level < kLevelCount; ++level) {
        // levelKey is a format pattern that takes the level's index, counted from 0.
        store().setInt(filledIn(slot_.levelKey.c_str(), level), 0);
        store().setInt(slot_.levelStarKeyOf(level), 0);
    }
    for (int item = 0; item < kBackpackItemCount; ++item) store().setInt(slot_.shopKeyOf(item), 0);
}

} // namespace vortland
