#include "Classes/ui/endscreens/Failure.h"

#include "Classes/battle/SoundManager.h"
#include "Classes/ui/MenuParts.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Director.h"

namespace vortland {

void Failure::init() {
    constexpr Point kDrop{0, -500};
    addDimmer(0);
    frameNode_ = initOption();
    initMap();
    frameNode_->setPosition(frameNode_->position() - kDrop);
    frameNode_->run(sequence(moveBy(0.2f, kDrop), call([this] { pauseGame(); })));
    SoundManager::playQuestFailed();
}

void Failure::initMap() {
    const TextStyle style{.font = kHeadlineFont, .size = 30};
    frameNode_->addAt(Label::create("DEFEAT!", style), {0, 150}, 1);
    addPicture(*frameNode_, "defeat_items.png", {140, 60}, 2);
    frameNode_->addAt(Label::create("  USE GEMS TO GET\n  SPECIAL ITEMS TO BLAST\n  YOUR EMENIES!", style), {-150, 60},
                      2);
}

void Failure::pauseGame() {
    // A button that was hit on the way down has set the doors moving, and they must not be stopped.
    if (!director().isChangingScene()) director().pause();
}

} // namespace vortland
