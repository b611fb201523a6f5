#pragma once

#include "Classes/common/helpers/ActionHelper.h"
#include "Classes/common/screens/BaseHomeLayer.h"
#include "Classes/icecream/LayoutNodes.h"

namespace vortland {

/// The home screen: the house and its regulars arrive one after another, and then the play button.
class HomeLayer final : public WithLayout<BaseHomeLayer> {
public:
    static HomeLayer* create() { return make<HomeLayer>(); }

    /// Lets a node flutter down to the target, swinging and turning over like a leaf.
    static void playLeafAnim(Node* leaf, Point target);

private:
    void init() override;
    void entered() override;
    void arrived() override;
    void playClick() override;
    void showAdsCallBack() override;

    void showSlime();
    void showSelkara();
    void showSpoon();
    void cakeAction();
    void showPlate();
    void showLogo();
    void startIdling();
    void showUI();

    /// The creature flies in, and can be tapped from then on.
    void bringIn(std::string_view creature, ShowDirection from, std::function<void()> next = {});
    /// Makes the node answer a tap with a squash.
    static void addCompoent(Node* node);
};

} // namespace vortland
