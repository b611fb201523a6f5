#pragma once

#include "Classes/icecream/StepScene.h"

namespace vortland {

class FishNode;

/// A short story that needs no input: the house drops into the sea, customers gather, and the door opens.
class CrossLayer final : public StepScene {
public:
    static CrossLayer* create() { return make<CrossLayer>(); }
    CrossLayer() : StepScene({.layout = "CrossLayer.csb"}) {}

    /// Lets the layout's "bowl" be lifted and put back, once. The story itself has no use for it.
    void addCompoent();

private:
    void init() override;
    void arrived() override;
    void start() override { showMoreFish(); }

    void showMoreFish();
    void showHouse();
    void sendSwimmersAway();
    void showFishTitle();
    void scaleHouse();
    void openDoor();
    void swingDoor();

    FishNode* addCreature(std::string name);
    void showCloud(FishNode* visitor);

    std::vector<FishNode*> swimmers_;
};

} // namespace vortland
