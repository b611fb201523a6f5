#pragma once

#include "Classes/icecream/making/MakingScene.h"
#include "Classes/icecream/making/Mixture.h"

#include <array>

namespace vortland {

/// The colours: four bottles burst from a clam's pearl, and each is stirred into a bowl of its own.
class MakeStep2Layer final : public MakingScene {
public:
    static MakeStep2Layer* create() { return make<MakeStep2Layer>(); }
    MakeStep2Layer() : MakingScene({.layout = "MakeStep2Layer.csb", .backdrop = Backdrop::parlour, .bubbles = true}) {}

private:
    struct Bowl {
        Node* vessel = nullptr;
        /// Empty until one has been poured in.
        std::string colour;
        std::optional<Mixture> cream;
        bool isStirred = false;
    };
    struct Bottle;

    void init() override;
    void start() override { showSmallBowl(); }

    // The stages, in order.
    void showSmallBowl();
    void touchShell();
    void offerShell();
    void crackPearl(TouchNodeComponent* taps);
    void burstPearl();
    /// The bottles jump out of that point of the world.
    void showColor(Point point);
    void addCompoent();
    void drop(const Bottle& bottle, Bowl& bowl);
    void drip(const Bottle& bottle, const Bowl& bowl);
    void showspoon();
    void prepareToStir(Bowl& bowl, TouchMoveComponent* drag);
    void stir(int bowlIndex);
    void stopStirring();
    void finishBowl(Bowl& bowl, TouchMoveComponent* drag);
    void clearTable();

    std::array<Bowl, 4> bowls_;
    Sprite* shell_ = nullptr;
    int shellTapCount_ = 0;
    /// The bowls that have been coloured, and later those that have been stirred.
    std::size_t bowlCount_ = 0;
    /// The bowl that the spoon is in.
    int stirBowlIndex_ = TouchMoveComponent::kNoTarget;
};

} // namespace vortland
