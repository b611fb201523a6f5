/*
 * Animates the ice-cream house and gives pictures a rippling look, working on named nodes of a
 * layout that the caller has already loaded.
 */
#include "Classes/icecream/opening/Scenery.h"

#include "Classes/icecream/Effects.h"
#include "Classes/icecream/LayoutNodes.h"

namespace vortland {

void enlivenHouse(StudioLayer& layout) {
    nodeIn(layout, "light")->run(forever(showPictures("layoutdata/PNG/interim/light%d.png", 0, 2, 0.2f)));
    nodeIn(layout, "icecream")->run(swinging(0.5f, -8, 0.5f, 8));
}

void dropHouse(StudioLayer& layout, std::function<void()> landed) {
    springIn(nodeIn(layout, "house"), kShowTop, [shadow = nodeIn(layout, "house_shadow"), landed = std::move(landed)] {
        shadow->setVisible(true);
        // Puts the shadow behind its siblings of z 0 and above.
        shadow->setZ(-1);
        landed();
    });
}

void addNodeAction(Sprite* picture, Ripples::Strength strength) {
    const Ripples ripples(picture, picture->size() * 0.5f, strength);
    addAtCentre(ripples.content(), Sprite::fromFrame(picture->frame()));
    // Has to come before the opacity goes to 0: the picture itself must vanish while the rippling
    // copy that it carries stays visible.
    picture->setFadesChildren(false);
    picture->setOpacity(0);
    ripples.start();
}

Action swinging(float firstSeconds, float firstAngle, float secondSeconds, float secondAngle, float rest) {
    return forever(sequence(rotateTo(firstSeconds, firstAngle), rotateTo(secondSeconds, secondAngle), delay(rest)));
}

} // namespace vortland
