// The sounds, entrances and sparkles that recur all through the app.
#pragma once

#include "Classes/common/helpers/ActionHelper.h"
#include "engine/layout/Emitter.h"
#include "engine/motion/Actions.h"

namespace vortland {

constexpr const char* kFlyInSound = "sound/general/ingredients_fly_in.mp3";
constexpr const char* kSwoopSound = "sound/general/award stick_in.mp3";
constexpr const char* kSparkleSound = "sound/general/draw_success.mp3";
constexpr const char* kChooseSound = "sound/choose.mp3";
constexpr const char* kDoneSound = "sound/done.mp3";
constexpr const char* kWinSound = "sound/win.mp3";
constexpr const char* kBubblingSound = "sound/paopao.mp3";
constexpr const char* kShatterSound = "sound/general/sui.mp3";
constexpr const char* kGearSound = "sound/gear_01.mp3";
constexpr const char* kChipsFile = "particles/bomm11.plist";

/// Moves that take anything off the screen.
constexpr Point kOffLeft{-1000, 0};
constexpr Point kOffRight{1000, 0};
constexpr Point kOffTop{0, 1000};

/// For the stars round something that is finished: over all that it holds.
constexpr int kStarsZ = 200;

void playEffect(std::string_view path);
/// The same as a step of an action.
Action sound(std::string path);
/// For sprites: shows another picture file.
Action changePicture(std::string path);
/// For sprites: shows the picture files `first` to `last` of a printf pattern, one after another.
Action showPictures(const char* pattern, int first, int last, float secondsEach, int stride = 1);
/// A second's jump, in which the node also takes that scale.
Action leapTo(Point target, float scale = 1, float height = 100);

// Entrances: each shows the node, plays the whoosh, and brings it from off the screen to where it stood.
void springIn(Node* node, ShowDirection from, ActionHelper::Callback arrived = {});
void bounceIn(Node* node, ShowDirection from, ActionHelper::Callback arrived = {});
/// From the bottom-right corner.
void arcIn(Node* node, ActionHelper::Callback arrived = {});
// The same without the whoosh.
void springInQuietly(Node* node, ShowDirection from, ActionHelper::Callback arrived = {});
void bounceInQuietly(Node* node, ShowDirection from, ActionHelper::Callback arrived = {});
void arcInQuietly(Node* node, ActionHelper::Callback arrived = {}, ShowDirection from = kShowRight);

/// A whole number from 0 to `most`, for a distance or an angle.
float randomUpTo(int most);
/// A random offset of up to `reach` along either axis.
Point jitter(float reach);

/// Adds an emitter that removes itself when it has stopped and its last particle has gone.
Emitter* addBurst(Node* parent, std::string_view path, Point position, int z = 0);
/// The same in the middle of the parent.
Emitter* addBurst(Node* parent, std::string_view path, int z = 0);
/// For an emitter that waits hidden in a layout.
void showAndRestart(Emitter* emitter);
/// Chips of pearl fly from the node: one burst in its middle, and any others close by.
void addChips(Node* node, int bursts);
/// Stars round something that has been finished, with the jingle.
void celebrate(Node* node, int z);

} // namespace vortland
