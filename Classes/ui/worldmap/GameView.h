// The world map, the hub of a save slot: the land that can be dragged, its flags and road, and the buttons over it.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace vortland {

class MapFlag;
class Road;

class GameView final : public Layer {
public:
    /// The map with its overlay.
    static Scene* createScene();
    static GameView* create() { return make<GameView>(); }

private:
    void init() override;
    /// Plays the reveal, if a level has been won for the first time.
    void arrived() override;

    void addRoad();
    void addMapFlag();
    void addNewMapFlag(int level);
    MapFlag* plantFlag(int level);
    void listenForDragging();
    /// As near to `position` as keeps the screen covered.
    void scrollTo(Point position);

    Sprite* background_ = nullptr;
    Road* road_ = nullptr;
    MapFlag* newestFlag_ = nullptr;
    int fingers_ = 0;
};

} // namespace vortland
