#pragma once

#include "Classes/battle/GameManager.h"
#include "engine/scene/Menu.h"

namespace vortland {

/// A save slot's card, centred on this origin. It opens the slot, or deletes it after asking.
class SlotMenu final : public Sprite {
public:
    /// `num` is 1 to 3.
    static SlotMenu* createMenu(int num) { return makeWith<SlotMenu>(&SlotMenu::initWithNum, num); }

private:
    void initWithNum(int num);
    void addConfirmation();
    void addProgress();
    void createNewGame();
    void listenToCard();

    void button_Savelot_Delete_callback() { showConfirmation(true); }
    void cancel_delete() { showConfirmation(false); }
    void conform_delete();
    void showConfirmation(bool asking);
    void deleteRecord();

    /// Only for the key names of this card's slot, which need not be the chosen one.
    GameManager slot_;
    Sprite* card_ = nullptr;
    MenuItem* deleteButton_ = nullptr;
};

} // namespace vortland
