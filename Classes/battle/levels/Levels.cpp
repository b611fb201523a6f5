/*
 * Adds to some levels the scenery and events that their plans do not cover, by overriding the
 * steps of BaseMap. addOrnament() places pictures and, where an event needs one later, keeps it in
 * eventNode_; waveEvent() then looks at waveIndex(), which counts from 0, and sets that picture
 * moving. Overrides that add to a step call the BaseMap version as well, while Level0 puts its
 * scene off until the comic is over.
 */
#include "Classes/battle/levels/Levels.h"

#include "Classes/battle/MyAnimation.h"
#include "Classes/battle/SoundManager.h"
#include "Classes/ui/MenuParts.h"
#include "Classes/ui/comic/BeginAnimation.h"
#include "Classes/ui/hud/PlayerStateMenu.h"
#include "engine/core/Text.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace vortland {
namespace {

constexpr int kOverEverything = 999;
constexpr int kComicZ = 99;
constexpr Point kGreatDoor{670, 850};

// Builds the animation on the spot and does not file it by name, which suits pictures that a
// single level shows. Frames count from 1 to `count`.
Action playFrames(const char* pattern, int count, float delay = Frames{}.delay) {
    return animate(MyAnimation::createAnimation(pattern, 1, count, delay));
}

} // namespace

void Level0::addOrnament() {
    addPicture(*this, "Stage1_Hammer.png", {593, 547}, 5);
    addPicture(*this, "Stage1_OverWall.png", {19, 583}, kOverEverything);
}

void Level0::setScene() {
    // Stands in for BaseMap::setScene(), which startAfterStory() calls later.
    eventNode_ = add(ColourLayer::create(kBlack), kOverEverything);
    eventNode_->setSize(kSize);
}

void Level0::arrived() {
    playerStateMenu->add(BeginAnimation::create(this), kComicZ);
}

void Level0::startAfterStory() {
    // Takes the cover away and clears the pointer in one step. The call therefore belongs once,
    // after setScene() has made the cover.
    std::exchange(eventNode_, nullptr)->remove();
    BaseMap::setScene();
    startBattle();
}

void Level4::addOrnament() {
    constexpr Point kTrees[] = {{1060, 590}, {1140, 590}, {1130, 560}, {920, 620},
                                {990, 590},  {960, 550},  {885, 580},  {860, 525}};
    addPicture(*this, "Stage4_OverShip.png", {825, 865}, 99);
    eventNode_ = addPicture(*mapSprite(), "Stage4_ShipDoor_0001.png", {730, 820});
    for (const int layer : {4, 3, 2, 1})
        addPicture(*mapSprite(), filledIn("Stage4_Trees_Terrains_000%d.png", layer), {985, 530});
    for (const Point tree : kTrees) addPicture(*mapSprite(), "Stage4_Trees_0001.png", tree, 1);
}

void Level4::waveEvent() {
    // The door opens for the first wave only, but the ordinary wave event follows for every wave.
    if (waveIndex() == 0) {
        SoundManager::playShipOpen();
        eventNode_->run(playFrames("Stage4_ShipDoor_00%02d.png", 9, 0.1f));
    }
    BaseMap::waveEvent();
}

void Level5::addOrnament() {
    eventNode_ = addPicture(*this, "Stage5_door_0001.png", kGreatDoor);
}

void Level5::setScene() {
    // The boss's animations are built before the scene is set, so they can be found by name from
    // then on.
    MyAnimation::init_BossEfreeti();
    BaseMap::setScene();
}

void Level5::waveEvent() {
    // The second wave bypasses the BaseMap version altogether, which is why this branch has to
    // call startSpawning() itself.
    if (waveIndex() != 1) return BaseMap::waveEvent();
    beforeBoss();
    eyeEffect();
    // The door waits 4 seconds and opens over 36 frames, 1.44 seconds, so the stones follow at
    // about 5.44, shortly before the 6.0 given to startSpawning().
    eventNode_->run(sequence(delay(4.0f), playFrames("Stage5_door_00%02d.png", 36), call([this] { stonesEffect(); })));
    startSpawning(6.0f);
}

void Level5::beforeBoss() {
    run(moveTo(0.5f, {0, screenSize().height - kSize.height}));
}

void Level5::eyeEffect() {
    addPicture(*eventNode_, "Stage5_door_eyes_effect_0001.png", {95, 70})
        ->run(playFrames("Stage5_door_eyes_00%02d.png", 94));
}

void Level5::stonesEffect() {
    addPicture(*this, "Stage5_door_stones_0001.png", kGreatDoor)->run(playFrames("Stage5_door_stones_00%02d.png", 94));
}

void Level7::addOrnament() {
    addPicture(*this, "Stage6_Bridge_0001.png", {760, 670});
}

void Level10::addOrnament() {
    addPicture(*this, "Stage10_Dark.png", {635, 880}, 100);
    eventNode_ = addPicture(*this, "Stage10_Tower_0001.png", {635, 510}, 100);
}

void Level10::setScene() {
    MyAnimation::init_BossCanibal();
    // Filed by name because waveEvent() plays it later as "level_stage".
    MyAnimation::add("level_stage", "Stage10_Tower_00%02d.png", {1, 31});
    BaseMap::setScene();
}

void Level10::waveEvent() {
    if (waveIndex() == 0) eventNode_->run(animate("level_stage"));
    BaseMap::waveEvent();
}

} // namespace vortland
