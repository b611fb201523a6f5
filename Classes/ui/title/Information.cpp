/*
 * Shows the credits as a fixed table of text lines over a tiled backdrop and a few pictures, with
 * a button that leads to the title screen. Nothing here changes after init().
 */
#include "Classes/ui/title/Information.h"

#include "Classes/ui/MenuParts.h"
#include "Classes/ui/title/WelcomeScene.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Director.h"

namespace vortland {
namespace {

struct CreditLine {
    const char* text;
    float size;
    Point place; ///< As fractions of the screen.
};

// A new line needs only a row here, but its height must be chosen by hand, as nothing spaces the
// lines: 0.6 and 0.5 are 64 apart on a screen 640 high.
constexpr CreditLine kCreditLines[] = {
    {"Vortland ", 36, {0.5f, 0.75f}},
    {"by Orvel ", 28, {0.7f, 0.7f}},
    {"Code, art, levels and music: the Vortland team", 26, {0.5f, 0.6f}},
    {"Fonts: Comic Neue, League Spartan, Liberation Sans, Yusei Magic", 26, {0.5f, 0.5f}},
    {"Made with librsvg, cairo, FluidSynth, LAME and eSpeak NG", 26, {0.5f, 0.4f}},
    {"Runs on SDL, SQLite, pugixml and {fmt}", 26, {0.5f, 0.3f}},
};

} // namespace

void Information::init() {
    addTiledBackdrop(*this);
    initMap();
    addCredits();
}

void Information::initMap() {
    const Size screen = screenSize();
    // Comes first, because the pictures and the button below name their frames from loaded sheets.
    assets().loadSheet("credits_scene-hd.plist");
    addPicture(*this, "credits_tileTop.png", screen.at(0.5f, 0.6f))->setScale(0.5f, 1);
    addPicture(*this, "credits_tile.png", screen.at(0.5f, 0.3f))->setScale(0.5f, 1);
    addPicture(*this, "credits_sword.png", screen.at(0.9f, 0.8f), 1)->setScale(0.5f);
    addButton(*this, {"credits_back_0001.png", "credits_back_0002.png"}, screen.at(0.2f, 0.25f), 1, callBackMenu)
        ->setScale(0.5f);
}

void Information::addCredits() {
    for (const CreditLine& line : kCreditLines) {
        // The text stands at 1, in front of the tiles, whatever the order of adding.
        addAt(Label::create(line.text, {.font = kSignFont, .size = line.size, .colour = kBlack}),
              screenSize().at(line.place), 1);
    }
}

void Information::callBackMenu() {
    // Builds a new title scene in place of this one, so the title starts again from its own
    // init().
    director().replaceScene(WelcomeScene::createScene());
}

} // namespace vortland
