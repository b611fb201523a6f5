// The group photo that ends every order: all the creatures served so far, round a figure that can wear the child's own
// face. Tapping its head pushes the booth, where CamerLayer gets a picture and AdjustLayer fits and saves it.
#pragma once

#include "Classes/icecream/StepScene.h"

namespace vortland {

class TakePhotoLayer final : public StepScene {
public:
    static TakePhotoLayer* create() { return make<TakePhotoLayer>(); }
    TakePhotoLayer() : StepScene({.layout = "TakePhotoLayer.csb", .photoButton = true}) {}

private:
    void init() override;
    /// Also on every return from the booth.
    void arrived() override;
    void touchEnd(Widget* widget) override;

    void showFish();
    void bringToSlot(const std::string& creature, int slot, bool isLast);
    void strew(const std::string& creature);
    void addMoveCompoent(Node* guest);
    void showUI();
    void addCompoent();
    void onHeadTouched();
    void onBodyTouched();
    void changeBody();
    void changeHead(Sprite* face);
    static void goToGetNeed();

    bool btnEnable_ = true;
    /// The creature being touched has been dragged.
    bool isMoved_ = false;
    /// Odd and even counts choose between the two costumes.
    int bodyCount_ = 0;
};

} // namespace vortland
