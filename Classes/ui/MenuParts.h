// What the menu screens are put together from.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"

namespace vortland {

constexpr const char* kCardFont = "Comic_Book.ttf";
constexpr const char* kHandFont = "Marker Felt.ttf";
constexpr const char* kHeadlineFont = "ObelixPro.ttf";
constexpr const char* kSignFont = "SohoGothicProMedium.ttf";
constexpr const char* kPlainFont = "arial.ttf";

/// A star count against the most that a slot can earn: "12/65".
std::string starTally(int stars);

Sprite* addPicture(Node& parent, std::string_view frame, Point position = {}, int z = 0);
/// Adds a button in a menu of its own.
MenuItem* addButton(Node& parent, MenuItem::Face face, Point position, int z, std::function<void()> action);
/// Goes back to the screen underneath.
void closeScene();
/// A button that clicks and closes the scene.
MenuItem* addCloseButton(Node& parent, MenuItem::Face face, Point position);
/// Text that starts at the top of a box and wraps at its sides.
Label* addTextBox(Node& parent, TextStyle style, Rect box, int z);
/// The table top that the books and the upgrade tree lie on.
void addTiledBackdrop(Node& parent, Size step = {310, 150});
/// For a picture under labels that are placed by fractions of the width: it is drawn for 16:9, and stretches with them.
void stretchWithScreen(Node& picture);

/// The action, after the sound of a button.
std::function<void()> withClick(std::function<void()> action);
void onBackKey(Node& screen, std::function<void()> action);

/// A picture that acts as a button. Unlike a menu item, it acts wherever the finger lifts.
struct Pressable {
    /// In the node's own space; all of the node when not given.
    std::optional<Rect> area;
    bool swallows = false;
    bool clicks = true;
    /// Gets true when the finger comes down, and false when the touch ends in any way.
    std::function<void(bool)> showPressed = [](bool) {};
    std::function<void()> action;
};

/// The node answers only while it is shown.
void makePressable(Node& node, const Pressable& button);

} // namespace vortland
