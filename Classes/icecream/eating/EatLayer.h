// Eating: the picture that the decoration step saved is bitten away beside the customer, who is then very happy.
#pragma once

#include "Classes/common/sprites/EatSprite.h"
#include "Classes/icecream/StepScene.h"
#include "Classes/icecream/creatures/FishNode.h"

namespace vortland {

class EatLayer final : public StepScene {
public:
    static EatLayer* create() { return make<EatLayer>(); }
    EatLayer() : StepScene({.layout = "EatLayer.csb", .photoButton = true}) {}

private:
    void init() override;
    void start() override;
    void touchEnd(Widget* widget) override;

    void showUI();
    void invite();
    void showFish();
    void onBite(Point world);
    void eatfish();
    void onEatPercent(float eaten);
    void checkEnd();
    void endfish();
    static void goToTakePhoto();

    bool btnEnable_ = false;
    std::string cupName_;
    std::string selectName_;
    EatSprite* eatSprite_ = nullptr;
    int biteCount_ = 0;
    FishNode* fish_ = nullptr;
    /// Active while the creature reacts to a bite.
    Timer reaction_;
};

} // namespace vortland
