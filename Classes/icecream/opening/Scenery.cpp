#include "Classes/icecream/opening/Scenery.h"

#include "Classes/icecream/Effects.h"
#include "Classes/icecream/LayoutNodes.h"
#include "engine/scene/WaveGrid.h"

namespace vortland {
namespace {

constexpr int kGridZ = 50;
constexpr int kGridCells = 20;
constexpr float kRippleSeconds = 50;

} // namespace

void enlivenHouse(StudioLayer& layout) {
    nodeIn(layout, "light")->run(forever(showPictures("layoutdata/PNG/interim/light%d.png", 0, 2, 0.2f)));
    nodeIn(layout, "icecream")->run(swinging(0.5f, -8, 0.5f, 8));
}

void ripple(Sprite* picture, int waves, float amplitude) {
    WaveGrid* grid = picture->add(WaveGrid::create(), kGridZ);
    grid->setName("nodeGrid");
    Node* holder = grid->add(Node::create());
    holder->setName("bowlNode");
    holder->setSize(picture->size() * 0.5f);
    holder->setAnchor(NodalHelper::kMiddle);
    placeOver(holder, picture);
    addAtCentre(holder, Sprite::fromFrame(picture->frame()));
    picture->setFadesChildren(false);
    picture->setOpacity(0);
    grid->run(WaveGrid::waves(kRippleSeconds, kGridCells, waves, amplitude));
}

Action swinging(float firstSeconds, float firstAngle, float secondSeconds, float secondAngle, float rest) {
    return forever(sequence(rotateTo(firstSeconds, firstAngle), rotateTo(secondSeconds, secondAngle), delay(rest)));
}

} // namespace vortland
