#pragma once

#include "Classes/icecream/making/Ladle.h"
#include "Classes/icecream/making/MakingScene.h"

namespace vortland {

/// The scooping: two balls on the cone, or three.
class MakeStep5Layer final : public MakingScene {
public:
    static MakeStep5Layer* create() { return make<MakeStep5Layer>(); }
    MakeStep5Layer() : MakingScene({.layout = "MakeStep5Layer.csb", .backdrop = Backdrop::desk, .bubbles = true}) {}

private:
    void init() override;
    void start() override { showUI(); }
    void touchEnd(Widget* widget) override;

    // The stages, in order. Each ball goes through scoop, serve, growBall and offerWayOn.
    void showUI();
    void addCompoent();
    void addScooperCompoent();
    void scoop();
    void serve();
    void growBall(Node* ball);
    void offerWayOn();
    void showNext();

    std::optional<Ladle> scooper_;
    /// The ball that is being served, from 1.
    int ballNumber_ = 1;
    bool nextArmed_ = false;
    bool nextShown_ = false;
};

} // namespace vortland
