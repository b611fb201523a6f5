#pragma once

#include "Classes/icecream/making/MakingScene.h"

namespace vortland {

/// A machine order: the child picks one of 24 flavours and throws the lever, and the cone fills with soft ice.
class MakeIcecreamLayer final : public MakingScene {
public:
    static MakeIcecreamLayer* create() { return make<MakeIcecreamLayer>(); }
    MakeIcecreamLayer() : MakingScene({.layout = "MakeIcecreamLayer.csb"}) {}

private:
    void init() override;
    void start() override { showUI(); }

    void addFlavourIcons();
    void addMoveCompoent();
    void enableFlavours(bool enabled);

    // The stages, in order.
    void showUI();
    void showCone();
    void offerFlavours();
    void onFlavourChosen(Node* icon);
    void touchExchangeBtn();
    void startDispensing();
    void fallAction();
    void finishDispensing();

    Node* panel_ = nullptr;
    std::vector<TouchNodeComponent*> flavourTaps_;
    /// Null until the first choice, which also arms the lever.
    Node* chooseMark_ = nullptr;
};

} // namespace vortland
