/*
 * Keeps a weak hold on a ring placed on the map's touch layer, so a ring that has closed itself
 * simply reads as not shown.
 */
#include "Classes/defence/RingSlot.h"

#include "Classes/battle/BaseMap.h"
#include "Classes/ui/hud/TouchLayer.h"
#include "Classes/ui/rings/Ring.h"

namespace vortland {

bool RingSlot::isUpdateMenuShown() const {
    return ring_ && ring_->parent();
}

void RingSlot::showUpdateMenu(Ring* ring, const Node& site, int tag) {
    ring_ = BaseMap::around(site).touchLayer->addAt(ring, site.position());
    ring->setTag(tag);
    ring->inAnimation();
}

void RingSlot::hideUpdateMenu() {
    if (ring_) ring_->remove();
}

} // namespace vortland
