/*
 * Declares a making scene as a run of private stage methods, listed in the order they are reached.
 * A second group of helpers serves the pouring and beating stages and is driven by `Pour` and
 * `Beater` descriptions, while the bowl pointer and the batter are the state that outlives a
 * stage.
 */
#pragma once

#include "Classes/icecream/making/MakingScene.h"
#include "Classes/icecream/making/Mixture.h"

namespace vortland {

/// The batter: cream is poured and whipped, and sweet milk and vanilla are stirred in.
class MakeStep1Layer final : public MakingScene {
public:
    static MakeStep1Layer* create() { return make<MakeStep1Layer>(); }
    MakeStep1Layer() : MakingScene({.layout = "MakeStep1Layer.csb", .backdrop = Backdrop::parlour}) {}

private:
    // Only declared here, so this header can pass them by reference but not hold them.
    struct Pour;
    struct Beater;

    void init() override;
    void start() override;

    // The stages, in order.
    void fishPersonShowTool();
    Action showHeavycream(FishNode* selkara);
    Action showBowl(FishNode* selkara);
    void addHeavycreamCompoent();
    void showMacTool();
    void addMacCompoent();
    void showSweetmilk();
    void addSweetmilkCompoent();
    void showVanilla();
    void addVanillaCompoent();
    void showSpoonTool();
    void addSpoonCompoent();
    void finish();

    void addCompoent(const std::string& toolName, const std::string& targetName, std::function<void()> dropped);
    void offerToPour(const Pour& pour);
    void pourOut(const Pour& pour);
    void runStream(const std::string& name, float seconds);
    void pourCream();
    void pourMilk();
    void pourVanilla();

    TouchMoveComponent* offerToBeat(const Beater& beater);
    void beat(const Beater& beater);
    void pauseBeating();
    void restBeater(const Beater& beater);
    void endBeating(const Beater& beater);

    Node* bowl_ = nullptr;
    // Empty until emplaced, so it must not be dereferenced before then.
    std::optional<Mixture> batter_;
};

} // namespace vortland
