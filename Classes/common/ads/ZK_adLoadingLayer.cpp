/*
 * Sets the limits of the wait and fills the overlay with the loading screen.
 */
#include "Classes/common/ads/ZK_adLoadingLayer.h"

#include "Classes/common/helpers/NodalHelper.h"
#include "Classes/common/screens/KeyBackEvent.h"
#include "Classes/common/screens/StudioLayer.h"

namespace vortland {

void ZK_adLoadingLayer::init() {
    AdLoadingLayerBase::init();
    // The ad is asked for after 1.5 seconds, so it has as long again to open.
    setLoadingMaxTime(3);
    setLoadingMinTime(0);
    NodalHelper::coverScreen(add(StudioLayer::create("LoadingLayer.csb"))->getNodeByName("bg"));
    KeyBackEvent::getInstance()->addBackEvent([] { return true; }, this);
}

} // namespace vortland
