#pragma once

#include "Classes/icecream/StepScene.h"

namespace vortland {

/// Two customers come to the counter, and the child picks one to serve. Visits ask in turn for a cone made by hand and
/// for one from the machine.
class GetNeedLayer final : public StepScene {
public:
    static GetNeedLayer* create() { return make<GetNeedLayer>(); }
    GetNeedLayer() : StepScene({.layout = "GetNeedLayer.csb", .backdrop = Backdrop::parlour, .photoButton = true}) {}

private:
    struct Visit;

    void init() override;
    void start() override { showUI(); }

    void showUI();
    void showLeftFree();
    void showRightClock();
    void bringIn(const Visit& visit);
    void askForIceCream(Node* visitor, const Visit& visit);
    /// A touch on the node chooses the creature of that name.
    void addCompoent(Node* target, const std::string& name);
    void choose(const std::string& name);

    bool isConeOrder_ = true;
    std::vector<Ref<TouchNodeComponent>> visitorTouches_;
};

} // namespace vortland
