#pragma once

#include "Classes/common/ads/AdLoadingLayerBase.h"

namespace vortland {

/// The overlay that both apps use: the waiting screen, for three seconds at most.
class ZK_adLoadingLayer final : public AdLoadingLayerBase {
public:
    static ZK_adLoadingLayer* create() { return make<ZK_adLoadingLayer>(); }

private:
    void init() override;
};

} // namespace vortland
