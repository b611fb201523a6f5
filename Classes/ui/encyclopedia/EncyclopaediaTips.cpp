/*
 * Lays out the tips screen: a backdrop, a scroll pieced together from three pictures, a close
 * button, and a label that shows one tip at a time. A Pager turns the pages and hands the new
 * index to a callback, which puts that entry of kTips into the label.
 */
#include "Classes/ui/encyclopedia/EncyclopaediaTips.h"

#include "Classes/ui/MenuParts.h"
#include "Classes/ui/encyclopedia/Pager.h"
#include "Classes/ui/encyclopedia/Tips.h"
#include "engine/scene/Director.h"

namespace vortland {

void EncyclopaediaTips::init() {
    addTiledBackdrop(*this);
    addScroll();
    addCloseButton(*this, {"LevelSelect_Back_0001.png", "LevelSelect_Back_0002.png"}, screenSize().at(0.8f, 0.81f));
    addAt(Label::create("TIPS", {.font = kPlainFont, .size = 36, .colour = {87, 0, 17}}), screenSize().at(0.5f, 0.7f),
          2);
    addPages();
}

void EncyclopaediaTips::addScroll() {
    const Size screen = screenSize();
    addPicture(*this, "encyclopedia_tips_left.png", screen.at(0.21f, 0.5f), 1);
    // The middle piece is stretched thirteenfold in width alone, to bridge the gap between the two
    // ends.
    addPicture(*this, "encyclopedia_tips_middle.png", screen.centre(), 1)->setScale(13, 1);
    addPicture(*this, "encyclopedia_tips_left.png", screen.at(0.79f, 0.5f), 1)->setFlippedX(true);
}

void EncyclopaediaTips::addPages() {
    const auto [width, height] = screenSize();
    const Rect box = Rect::around({width * 0.55f, height * 0.4f}, {width * 0.55f, height * 0.4f});
    Label* tip = addTextBox(*this, {.font = kPlainFont, .size = 26, .colour = kBlack}, box, 2);
    // The first tip is set here because the Pager calls back on a turn, not when it is built.
    tip->setText(kTips.front());

    const Pager::Layout layout{.pageCount = kTips.size(),
                               .y = height * 0.3f,
                               .previousX = width * 0.4f,
                               .numberX = width * 0.47f,
                               .nextX = width * 0.6f,
                               .font = kPlainFont,
                               .pressedArrow = "encyclopedia_tow_creep_arrow_0002.png"};
    add(Pager::create(layout, [tip](int page) { tip->setText(kTips[page]); }), 2);
    // The total is fixed text, apart from the page count above, so a change in the number of tips
    // must be made here too.
    addAt(Label::create("/30", {.font = kPlainFont, .size = 24, .colour = kBlack}), {width / 2, layout.y}, 2);
}

} // namespace vortland
