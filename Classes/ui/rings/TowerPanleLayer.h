#pragma once

#include "Classes/defence/towers/TowerKinds.h"
#include "Classes/ui/rings/Ring.h"

namespace vortland {

namespace kq {
class Terrain;
}

/// The ring of an empty build site, which offers the first tower of each line.
class TowerPanleLayer final : public Ring {
public:
    static TowerPanleLayer* create(kq::Terrain* site) { return make<TowerPanleLayer>(site); }
    explicit TowerPanleLayer(kq::Terrain* site);

private:
    void addIcons() override;
    void addTempTower(TowerType type, std::string_view frame, float lift);
    void addTower(TowerType type);

    kq::Terrain* myTerrain_;
    Node* rangeCircle_;
    Node* previewTower_ = nullptr;
};

} // namespace vortland
