#pragma once

#include "Classes/icecream/making/MakingScene.h"

namespace vortland {

/// The freezing: the box goes into the ice-box and comes out frozen, and a shell showers it with sprinkles.
class MakeStep4Layer final : public MakingScene {
public:
    static MakeStep4Layer* create() { return make<MakeStep4Layer>(); }
    MakeStep4Layer() : MakingScene({.layout = "MakeStep4Layer.csb", .backdrop = Backdrop::parlour, .bubbles = true}) {}

private:
    void init() override;
    void start() override { showUI(); }

    // The stages, in order.
    void showUI();
    void conjureMachine(FishNode* shark);
    void showOven();
    void addCompoent();
    void shutBoxIn(Point boxHome);
    void offerSwitch();
    void showContentLayer();
    void addRotaCompoent();
    void ovenAction();
    void openOven();
    void showFrozenBox();
    void addSprikle();
    void throwSprinkles(FishNode* shell);
    void finish(FishNode* shell);
};

} // namespace vortland
