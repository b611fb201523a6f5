/*
 * Plays a comic of two pages over a black layer that swallows touches. Each page is one node
 * holding its panels and a continue button, so turning the page removes them all together. The
 * button's handler leads from the first page to the second, and from there back to the game.
 */
#include "Classes/ui/comic/BeginAnimation.h"

#include "Classes/battle/levels/Levels.h"
#include "Classes/ui/MenuParts.h"
#include "engine/motion/Actions.h"

namespace vortland {
namespace {

constexpr float kEntranceTime = 0.5f;

} // namespace

BeginAnimation::BeginAnimation(Level0* level) : level_(level) {
    add(ColourLayer::create(kBlack))->listenToTouches({.swallows = true});
    startAnimation1();
}

void BeginAnimation::startAnimation1() {
    turnPage();
    // The panels come in at 0, 1 and 1.5 seconds, and the button follows at 2.
    addPanel("1_1.png", size().at(0, 0.5f), 0, moveTo(kEntranceTime, size().at(0.16f, 0.5f)));
    addPanel("1_2.png", size().at(1, 0.5f), 1, moveTo(kEntranceTime, size().at(0.6f, 0.5f)));
    addPanel("1_3.png", size().at(0.75f, 0), 1.5f, jumpTo(kEntranceTime, size().at(0.75f, 0.45f), 50));
    addContinueButton({-200, size().height * 0.13f}, 2, size().at(0.75f, 0.13f), &BeginAnimation::startAnimation2);
}

void BeginAnimation::startAnimation2() {
    turnPage();
    addPanel("1_4.png", size().at(0.33f, 1), 0, moveTo(kEntranceTime, size().at(0.33f, 0.5f)));
    addPanel("1_5.png", size().at(1, 0.5f), 1, moveTo(kEntranceTime, size().at(0.75f, 0.5f)));
    addContinueButton({size().width * 0.8f, -300}, 1.5f, size().at(0.8f, 0.15f), &BeginAnimation::backToGame);
}

void BeginAnimation::backToGame() {
    // The level is not owned and must still exist when the comic ends. It is started before
    // remove(), after which this layer may be gone.
    if (level_) level_->startAfterStory();
    remove();
}

void BeginAnimation::turnPage() {
    if (page_) page_->remove();
    page_ = add(Node::create());
}

Node* BeginAnimation::addPanel(std::string_view frame, Point start, float wait, Action entrance) {
    Sprite* panel = addPicture(*page_, frame, start);
    // A panel without a wait is visible from the first frame; the others appear through show()
    // when their delay is over.
    panel->setVisible(wait == 0);
    panel->run(sequence(delay(wait), show(), std::move(entrance)));
    return panel;
}

// The button swallows its touch, which would otherwise reach the battle once the comic is gone.
void BeginAnimation::addContinueButton(Point start, float wait, Point place, void (BeginAnimation::*action)()) {
    Node* button = addPanel("comicContinue.png", start, wait, jumpTo(0.005f, place, 1));
    const auto began = [this, button, action](const Touch& touch) {
        // A button still waiting for its entrance is invisible and takes no touch, so a page
        // cannot be skipped before then.
        if (!button->isVisible() || !button->containsWorldPoint(touch.location)) return false;
        (this->*action)();
        return true;
    };
    button->listenToTouches({.swallows = true, .began = began});
}

} // namespace vortland
