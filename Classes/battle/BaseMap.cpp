/*
 * Builds a level's map from its two property lists and runs the battle on it. Set-up goes from
 * roads and waves to sheets, scenery, build sites and flags. Once the battle starts, a timer polls
 * the flags, and a full one opens the next wave. A second timer spawns that wave group by group,
 * and after a pause the flags fill again. A check on each frame reads the lives and the shared
 * monster list, and ends the battle.
 */
#include "Classes/battle/BaseMap.h"

#include "Classes/battle/GameManager.h"
#include "Classes/battle/Reward.h"
#include "Classes/battle/SoundManager.h"
#include "Classes/battle/levels/LevelPlans.h"
#include "Classes/battle/monsters/BaseMonster.h"
#include "Classes/battle/monsters/Spawning.h"
#include "Classes/defence/Terrain.h"
#include "Classes/ui/endscreens/Failure.h"
#include "Classes/ui/endscreens/Victory.h"
#include "Classes/ui/hud/PlayerStateMenu.h"
#include "Classes/ui/hud/TouchLayer.h"
#include "Classes/ui/hud/WaveFlag.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace vortland {
namespace {

constexpr int kWaveFlagZ = 20;
constexpr int kTouchLayerZ = 99;
constexpr int kDefeatZ = 99;
constexpr int kVictoryZ = 999;

constexpr float kWaveCheckInterval = 0.5f;
/// From the end of a wave's spawning until the flags come back.
constexpr float kBreather = 15;

/// Reads a file of the package into `contents`, or logs why it cannot.
template <class Contents, class Parser>
bool load(const std::string& fileName, Contents& contents, Parser parse) {
    const Result<std::string> text = files().read(fileName);
    Result<Contents> parsed = text ? parse(*text) : text.fault();
    // The target is assigned only after the whole text has parsed, so a failed load leaves it as
    // it was.
    if (parsed) {
        contents = std::move(*parsed);
    } else {
        logProblem("{}: {}", fileName, parsed.reason());
    }
    return static_cast<bool>(parsed);
}

} // namespace

// Climbs one parent per call until the cast to a map succeeds. The search begins at the parent, so
// a map passed in is not its own answer.
BaseMap& BaseMap::around(const Node& node) {
    auto* map = dynamic_cast<BaseMap*>(node.parent());
    return map ? *map : around(*node.parent());
}

bool BaseMap::initWithDifficulty(int mode) {
    difficulty_ = mode;
    // The order matters: the monster file is checked against the roads that the path file has just
    // filled in. The first failure ends the set-up before anything is added to the map.
    if (!loadPathFromPlist() || !loadAndSetLevelData()) return false;
    for (const std::string_view sheet : levelPlan(level_).sheets) assets().loadSheet(sheet);
    prepareSaurians(data_.waves);
    initMap();
    setScene();
    levelPlan(level_).playMusic();
    return true;
}

bool BaseMap::loadPathFromPlist() {
    return load(filledIn("level%d_paths.plist", level_), paths_, parsePaths);
}

bool BaseMap::loadAndSetLevelData() {
    return load(filledIn("level%d_%d_monsters.plist", level_, difficulty_), data_,
                [this](std::string_view xml) { return parseLevelData(xml, paths_); });
}

void BaseMap::initMap() {
    GameManager::getInstance()->currentLevel = level_;
    // The pictures are numbered from 1 and the levels from 0, so level 0 shows Stage_1.png.
    mapSprite_ = add(Sprite::fromFrame(filledIn("Stage_%d.png", level_ + 1)));
    mapSprite_->setAnchor({0, 0});
    addOrnament();
    addTerrains();
    initTouchLayer();
    setMapPosition(screenSize().centre() - kSize.centre());
}

void BaseMap::initTouchLayer() {
    touchLayer = add(TouchLayer::create(), kTouchLayerZ);
    touchLayer->setSize(kSize);
}

void BaseMap::addTerrains() {
    const LevelPlan& plan = levelPlan(level_);
    for (const auto& [id, position, z] : plan.sites)
        addAt(kq::Terrain::createTerrain(plan.siteArt), position, z)->setTag(id);
}

// Call this after the set-up, which creates the touch layer passed on here, and before the battle
// starts, which writes to the HUD at once.
void BaseMap::bindPlayerStateMenu(PlayerStateMenu* hud) {
    playerStateMenu = hud;
    hud->touchLayer = touchLayer;
}

void BaseMap::setMapPosition(Point position) {
    // Each coordinate is held between the screen size less the map size and 0. On a screen 960
    // wide, x stays within 960 - 1200 = -240 and 0. The outer max has the last word, so on a
    // screen 1400 wide x is always 200.
    setPosition({std::max(std::min(position.x, 0.0f), screenSize().width - kSize.width),
                 std::max(std::min(position.y, 0.0f), screenSize().height - kSize.height)});
}

void BaseMap::setScene() {
    addWaveProgressBars(levelPlan(level_).flags);
    showWaveProgressBars();
}

void BaseMap::addWaveProgressBars(const std::vector<Point>& points) {
    for (const Point point : points) {
        WaveFlag* flag = waveFlags_.emplace_back(addAt(WaveFlag::createWaveFlag(), point, kWaveFlagZ));
        flag->listenToTouches({.swallows = true, .began = [this, flag](const Touch& touch) {
                                   return onWaveFlagTouchBegan(*flag, touch);
                               }});
    }
}

void BaseMap::showWaveProgressBars() {
    for (WaveFlag* flag : waveFlags_) flag->restartWaveFlag();
}

// The first tap highlights all flags and the second fills them.
bool BaseMap::onWaveFlagTouchBegan(WaveFlag& flag, const Touch& touch) {
    if (!flag.isActive() || !flag.touchArea().contains(fromWorld(touch.location))) return false;
    // Read before the loop, because the loop selects every flag, this one included. Read
    // afterwards, the first tap would already count as the second.
    const bool callsTheWave = flag.isSelected();
    for (WaveFlag* each : waveFlags_) {
        // The wave is not started here. The poll in addWaves finds the full flags and starts it,
        // just as when they fill by themselves.
        if (callsTheWave) each->stopRespiration();
        each->setSelected();
    }
    return true;
}

void BaseMap::startBattle() {
    GameManager& game = *GameManager::getInstance();
    // Gold and lives live in the shared manager, so they are overwritten here lest an earlier
    // battle's amounts carry over.
    game.gold = data_.startGold;
    game.life = data_.startLife;
    updateGoldAndLife();
    playerStateMenu->setWave(0, waveCount());
    playerStateMenu->startProgressTimers();
    eachFrame([this](float) { update(); });
    every(kWaveCheckInterval, [this] { addWaves(); });
}

void BaseMap::addWaves() {
    const auto isFull = [](const WaveFlag* flag) { return flag->getWavePercentage() == 100; };
    // One full flag is enough to call the wave for the whole map. With three waves the last index
    // is 2, and 2 + 1 >= 3 then stops any further call.
    if (std::ranges::none_of(waveFlags_, isFull) || waveIndex_ + 1 >= waveCount()) return;
    ++waveIndex_;
    SoundManager::playIncomingWave();
    // Emptying all the flags keeps the next poll, half a second later, from calling another wave
    // at once.
    for (WaveFlag* flag : waveFlags_) flag->setWavePercentage(0);
    playerStateMenu->setWave(waveIndex_ + 1, waveCount());
    waveEvent();
}

void BaseMap::startSpawning(float firstGroupAfter) {
    // Rewinding the group index lets addMonsters start the new wave at its first group; the wave
    // index must already have moved on.
    groupIndex_ = 0;
    spawnClock_ = every(kSpawnInterval, {.first = firstGroupAfter}, [this] { addMonsters(); });
}

void BaseMap::addMonsters() {
    const Wave& wave = data_.waves[waveIndex_];
    // The wave ends one tick after its last group: with three groups, ticks one to three spawn and
    // the fourth finishes. A wave without groups finishes on its first tick.
    if (groupIndex_ == wave.size()) return finishSpawning();
    for (const GroupMonster& entry : wave[groupIndex_++]) {
        // An entry for which no monster is made is skipped, and the rest of the group still
        // spawns.
        if (BaseMonster* monster = createSpawn(entry, paths_)) monster->enterBattle(*this);
    }
}

void BaseMap::finishSpawning() {
    spawnClock_.cancel();
    // Until this is set, an empty monster list only means a lull between groups or waves, and
    // update must not take it for a victory.
    allSpawned_ = waveIndex_ + 1 == waveCount();
    if (allSpawned_) return;
    SoundManager::playNextWaveReady();
    after(kBreather, [this] { showWaveProgressBars(); });
}

void BaseMap::update() {
    const GameManager& game = *GameManager::getInstance();
    updateGoldAndLife();
    const bool battleStarted = waveIndex_ >= 0;
    // Defeat is tested first, so losing the last life as the last monster goes is a loss. A level
    // file may grant 0 lives, and the battle is then lost only once the first wave has begun.
    if (battleStarted && game.life <= 0) {
        defeat();
    } else if (allSpawned_ && game.monsters.empty()) {
        victory();
    }
}

void BaseMap::updateGoldAndLife() {
    const GameManager& game = *GameManager::getInstance();
    playerStateMenu->setGold(game.gold);
    // The shared count may fall below 0, and the HUD then shows 0.
    playerStateMenu->setLife(std::max(game.life, 0));
}

// A template because the two end screens are separate types that both have the fields filled in
// below.
template <class Screen>
void BaseMap::endBattle(Screen* screen, int z) {
    // The condition that ended the battle still holds on the next frame, so without this update
    // would end it again.
    cancelTimers();
    touchLayer->removeChildren();
    screen->level = level_;
    screen->difficult = difficulty_;
    playerStateMenu->showEndScreen(screen, z);
}

void BaseMap::victory() {
    const Reward reward = rewardFor(level_, difficulty_, GameManager::getInstance()->life);
    // Saved before the screen is shown, so the result does not depend on what the player does
    // there.
    saveVictory(level_, reward);
    endBattle(Victory::createVictory(reward.result, reward.gems), kVictoryZ);
}

void BaseMap::defeat() {
    for (WaveFlag* flag : waveFlags_) flag->stopRespiration();
    endBattle(Failure::create(), kDefeatZ);
}

// The map stays on stage while the doors close. What is still going on must not call new monsters into the list,
// which now belongs to the next battle.
void BaseMap::leaving() {
    GameManager& game = *GameManager::getInstance();
    // Halting comes before the list is cleared, since the list is how the monsters are reached
    // here.
    for (BaseMonster* monster : game.monsters) monster->halt();
    game.eraseAll();
    cancelTimers();
}

} // namespace vortland
