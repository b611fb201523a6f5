/*
 * Builds the parts that the screens over a battle share: a dimming layer that swallows touches,
 * and a board on chains with a restart and a quit button. The board is a plain node pieced
 * together from tiles placed round its own centre, so a caller can add to it or move it as a
 * whole. Its buttons are pictures that shrink while pressed.
 */
#include "Classes/ui/endscreens/BattleOverlay.h"

#include "Classes/ui/MenuParts.h"
#include "Classes/ui/Navigation.h"
#include "engine/scene/Director.h"

namespace vortland {
namespace {

constexpr float kMiddleRowY = 56;
constexpr float kTopRowY = 161;

/// Adds a tile of the top row, and its mirror image in the bottom row.
void addTopAndBottom(Node& board, std::string_view frame, float x, bool flippedX = false) {
    // The artwork is drawn for the top, so the copy at the negative height is flipped upside down.
    for (const float y : {kTopRowY, -kTopRowY}) {
        Sprite* tile = addPicture(board, frame, {x, y});
        tile->setFlippedX(flippedX);
        tile->setFlippedY(y < 0);
    }
}

/// The tile at `x` is the picture as drawn; the one on the other side is its mirror image.
void addInFourCorners(Node& board, std::string_view frame, float x) {
    addTopAndBottom(board, frame, x);
    addTopAndBottom(board, frame, -x, true);
}

void addTiles(Node& board) {
    // The anchors are the chains' lower inner corners, so the pictures extend up and outwards from
    // the board.
    addPicture(board, "options_chain.png", {-190, 200})->setAnchor({1, 0});
    addPicture(board, "options_chain.png", {190, 200})->setAnchor({0, 0});
    for (const float y : {-kMiddleRowY, kMiddleRowY}) {
        // 81 narrow tiles at steps of 8.5 cover the middle from -340 to 340, between the side
        // pieces at 369.
        for (int k = -40; k <= 40; ++k)
            addPicture(board, "options_tileMid_center.png", {8.5f * static_cast<float>(k), y});
    }
    // Fifteen tiles, 32 apart. The corner, cut and decoration pieces are added later, over this
    // row.
    for (int x = -224; x <= 224; x += 32) addTopAndBottom(board, "options_tileTop_center.png", static_cast<float>(x));
    for (const float y : {-kMiddleRowY, kMiddleRowY}) {
        addPicture(board, "options_tileMid_left.png", {-369, y});
        addPicture(board, "options_tileMid_right.png", {369, y});
    }
    addInFourCorners(board, "options_tileTop_left.png", -347);
    addInFourCorners(board, "options_tileTop_deco.png", 220);
    addInFourCorners(board, "options_tileTop_cut.png", -266);
}

} // namespace

void BattleOverlay::addDimmer(int z) {
    add(ColourLayer::create({0, 0, 0, 60}), z)->listenToTouches({.swallows = true});
}

Node* BattleOverlay::initOption() {
    Node* board = addAt(Node::create(), screenSize().centre() + Point{0, 20});
    addTiles(*board);
    makeBoardButton(*addPicture(*board, "options_buttons_0003.png", {-145, -100}),
                    [this] { goToBattle(level, difficult); });
    makeBoardButton(*addPicture(*board, "options_buttons_0001.png", {145, -100}), goFromBattleToMap);
    return board;
}

void BattleOverlay::makeBoardButton(Node& picture, std::function<void()> action) {
    makePressable(picture, {.swallows = true,
                            .showPressed = [&picture](bool pressed) { picture.setScale(pressed ? 0.9f : 1.0f); },
                            .action = std::move(action)});
}

} // namespace vortland
