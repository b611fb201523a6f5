/*
 * Moves a node round an ellipse by working out its place from the elapsed fraction alone, so
 * repeated turns don't drift.
 */
#include "Classes/common/helpers/MoveOvalBy.h"

#include "engine/scene/Node.h"

namespace vortland {

Action MoveOvalBy::create(float seconds, const OvalConfig& config) {
    return tween(seconds, [config](Node& node, float t) {
        // A quarter of the way through, this is 90 degrees anticlockwise, at the top, but 270
        // clockwise, at the bottom.
        const float angle = radians(360 * (config.moveInAnticlockwise ? t : 1 - t));
        node.setPosition(config.centerPosition +
                         Point{config.aLength * std::cos(angle), config.bLength * std::sin(angle)});
        node.setZ(t <= 0.5f ? config.zOrder.first : config.zOrder.second);
    });
}

Action MoveOvalBy::reverse(float seconds, OvalConfig config) {
    config.moveInAnticlockwise = !config.moveInAnticlockwise;
    return create(seconds, config);
}

} // namespace vortland
