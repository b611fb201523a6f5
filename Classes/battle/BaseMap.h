#pragma once

#include "Classes/battle/LevelData.h"
#include "engine/scene/Scene.h"

namespace vortland {

class PlayerStateMenu;
class Sprite;
class TouchLayer;
class WaveFlag;

/// A level's map with everything on it. It runs the waves and ends the battle in victory or defeat.
class BaseMap : public Layer {
public:
    static constexpr Size kSize{1200, 1000};

    /// The map that a node is on, at any depth. The node must be on one.
    static BaseMap& around(const Node& node);

    explicit BaseMap(int level) : level_(level) {}

    /// False, with the reason logged, when the level's files cannot be played.
    bool initWithDifficulty(int mode);
    void bindPlayerStateMenu(PlayerStateMenu* hud);

    int getLevel() const { return level_; }
    const Roads& paths() const { return paths_; }
    const LevelData& levelData() const { return data_; }
    /// Of the latest wave to have started; -1 before the first.
    int waveIndex() const { return waveIndex_; }

    /// Moves the map as near to `position` as it can go without showing what lies beyond its edges.
    void setMapPosition(Point position);

    PlayerStateMenu* playerStateMenu = nullptr;
    TouchLayer* touchLayer = nullptr;

protected:
    /// Adds the scenery, which goes under the build sites.
    virtual void addOrnament() {}
    /// The last step of the set-up: the wave flags appear and begin to fill.
    virtual void setScene();
    /// A wave has been called.
    virtual void waveEvent() { startSpawning(kSpawnInterval); }
    void arrived() override { startBattle(); }

    void startBattle();
    void startSpawning(float firstGroupAfter);
    Sprite* mapSprite() const { return mapSprite_; }

private:
    static constexpr float kSpawnInterval = 1;

    bool loadPathFromPlist();
    bool loadAndSetLevelData();
    void initMap();
    void addTerrains();
    void initTouchLayer();
    void addWaveProgressBars(const std::vector<Point>& points);
    void showWaveProgressBars();
    bool onWaveFlagTouchBegan(WaveFlag& flag, const Touch& touch);

    int waveCount() const { return static_cast<int>(data_.waves.size()); }
    void addWaves();
    void addMonsters();
    void finishSpawning();
    void update();
    void updateGoldAndLife();
    void victory();
    void defeat();
    template <class Screen>
    void endBattle(Screen* screen, int z);
    void leaving() override;

    int level_;
    int difficulty_ = 0;
    Roads paths_;
    LevelData data_;
    Sprite* mapSprite_ = nullptr;
    std::vector<WaveFlag*> waveFlags_;

    int waveIndex_ = -1;
    std::size_t groupIndex_ = 0;
    bool allSpawned_ = false;
    Timer spawnClock_;
};

} // namespace vortland
