#pragma once

#include "Classes/icecream/making/Ladle.h"
#include "Classes/icecream/making/MakingScene.h"
#include "Classes/icecream/making/Mixture.h"

namespace vortland {

/// The marbling: five creams are spooned into a glass box, and a knife is drawn through them.
class MakeStep3Layer final : public MakingScene {
public:
    static MakeStep3Layer* create() { return make<MakeStep3Layer>(); }
    MakeStep3Layer() : MakingScene({.layout = "MakeStep3Layer.csb", .backdrop = Backdrop::parlour, .bubbles = true}) {}

private:
    void init() override;
    void start() override { showGlassbox(); }

    // The stages, in order. Each bowl goes through showSmallBow, scoop, pour and nextBowl.
    void showGlassbox();
    void showSpoon();
    void addSpoonCompoent();
    void showSmallBow(int number);
    void scoop();
    void pour();
    void nextBowl();
    void showKnife();
    void addKnifeCompoent();
    void mix();
    void stopMixing();
    void finish();

    std::string creamPicture() const;

    int bowlIndex_ = 0;
    std::optional<Ladle> spoon_;
    std::optional<Mixture> creams_;
};

} // namespace vortland
