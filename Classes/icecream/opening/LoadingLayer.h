#pragma once

#include "Classes/common/screens/BaseStepLayer.h"
#include "Classes/icecream/LayoutNodes.h"

namespace vortland {

/// The app's first scene: a title card that plays for eight seconds.
class LoadingLayer final : public WithLayout<BaseStepLayer> {
public:
    static LoadingLayer* create() { return make<LoadingLayer>(); }

private:
    void init() override;

    void showGirl();
    void showFood();
    static void enCallBack();
};

} // namespace vortland
