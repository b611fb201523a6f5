/*
 * Builds a level's flag from its stored result and plays its celebrations. The result sets both
 * type_, which picks the frames, and starsEarned_, which says how many stars are filled. For a
 * reveal the stars are first emptied with setStarClose and the flag is put back with changeType,
 * then startSuccessAnimation raises the flag and fills the stars one after another.
 */
#include "Classes/ui/worldmap/MapFlag.h"

#include "Classes/battle/GameManager.h"
#include "Classes/battle/SoundManager.h"
#include "Classes/ui/MenuParts.h"
#include "Classes/ui/briefing/ChooseDifficulty.h"
#include "engine/assets/Assets.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Director.h"
#include "engine/store/Store.h"

#include <algorithm>

namespace vortland {
namespace {

constexpr std::array<Point, 3> kStarPlaces{{{-25, 45}, {0, 43}, {25, 41}}};
constexpr std::string_view kEmptyStar = "mapFlag_star_0001.png";
constexpr std::string_view kFilledStar = "mapFlag_star_0018.png";

// Results 1 to 3 are the stars of a plain win. 4 and 5 mark the two golden types.
MapFlag::Type typeOf(int result) {
    switch (result) {
    case 0: return MapFlag::Type::notWon;
    case 4: return MapFlag::Type::golden;
    case 5: return MapFlag::Type::winged;
    default: return MapFlag::Type::won;
    }
}

std::string_view frameOf(MapFlag::Type type, bool pressed = false) {
    switch (type) {
    case MapFlag::Type::notWon: return pressed ? "mapFlag_0023.png" : "mapFlag_0022.png";
    case MapFlag::Type::won: return pressed ? "mapFlag_0096.png" : "mapFlag_0094.png";
    // Golden and winged share these frames. The wings are a picture of their own.
    default: return pressed ? "mapFlag_0117.png" : "mapFlag_0112.png";
    }
}

} // namespace

void MapFlag::initWithLevel(int level) {
    const int result = store().getInt(GameManager::getInstance()->levelStarKeyOf(level));
    level_ = level;
    type_ = typeOf(result);
    // The golden results count as three stars: 5 becomes 3, which also keeps the index into stars_
    // in range.
    starsEarned_ = std::clamp(result, 0, 3);
    if (type_ == Type::winged) addPicture(*this, "mapFlag_wings_0015.png");
    flag_ = addPicture(*this, frameOf(type_));
    // Creates the star sprites that addStar then shows and fills, so it must come first.
    initStar();
    addStar();

    const Size size = flag_->size();
    // The area leaves out the bottom third and the top sixth: on a flag 60 high it reaches from 20
    // to 50.
    makePressable(*flag_, {.area = Rect{{0, size.height / 3}, {size.width, size.height / 2}},
                           .showPressed = [this](bool pressed) { flag_->setFrame(frameOf(type_, pressed)); },
                           .action = [this] { director().pushScene(ChooseDifficulty::createSceneWithLevel(level_)); }});
}

void MapFlag::initStar() {
    std::ranges::transform(kStarPlaces, stars_.begin(),
                           [this](Point place) { return addPicture(*this, kEmptyStar, place); });
}

void MapFlag::addStar() {
    for (Sprite* star : stars_) star->setVisible(type_ != Type::notWon);
    for (int star = 0; star < starsEarned_; ++star) stars_[star]->setFrame(kFilledStar);
}

void MapFlag::changeType(Type type) {
    // type_ stays as it was, so a press still takes its frames from the old type.
    if (type == Type::notWon) flag_->setFrame(frameOf(type));
    if (type == Type::won) flag_->setFrame("mapFlag_0095.png");
}

void MapFlag::setStarClose() {
    for (Sprite* star : stars_) star->setFrame(kEmptyStar);
}

void MapFlag::startSuccessAnimation() {
    // Set before the animation, so a press during it already uses the frames of a won flag.
    type_ = Type::won;
    flag_->run(sequence(animate("succeed"), call([this] { starAnimation(); })));
}

void MapFlag::starAnimation() {
    SoundManager::playWinStars();
    for (Sprite* star : stars_) star->setVisible(true);
    for (int star = 0; star < starsEarned_; ++star) setStarShine(star);
}

void MapFlag::setStarShine(int star) {
    // Each star waits 0.3 seconds longer than the one before: 0, 0.3 and 0.6.
    stars_[star]->run(sequence(delay(0.3f * static_cast<float>(star)), animate("shine")));
}

void MapFlag::startDropdownAnimation() {
    // Frames 1 to 22 take 0.88 seconds. The last, mapFlag_0022.png, is the still of a flag not
    // won, so the drop ends on the normal picture.
    Animation* drop = Animation::create(assets().numberedFrames("mapFlag_0%03d.png", 1, 22), 0.04f);
    flag_->setFrame("mapFlag_0001.png");
    flag_->run(animate(drop));
}

} // namespace vortland
