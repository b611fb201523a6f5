#include "Classes/icecream/making/HandOver.h"

#include "Classes/icecream/Effects.h"
#include "Classes/icecream/LayoutNodes.h"
#include "engine/core/Random.h"

namespace vortland {
namespace {

constexpr int kFlyingZ = 10;

Action flight(const Node* copy, const Node* tool, const HandOver& how) {
    const Point start = copy->position();
    const Point bend = start + Point{how.swing, static_cast<float>(randomInt(0, 49))};
    return together(splineThrough(2, {start, bend, NodalHelper::getLocationPosByOtherNode(copy, tool)}), scaleTo(1, 1),
                    rotateTo(how.turnSeconds, 0));
}

} // namespace

Action handingOver(FishNode* bearer, Node* tool, HandOver how, std::function<void()> landed) {
    return call([bearer, tool, how = std::move(how), landed = std::move(landed)] {
        Sprite* copy = launchCopy(bearer, tool, how);
        bearer->emptySlot(how.slot);
        copy->run(sequence(flight(copy, tool, how), landingAs(tool), call(landed)));
    });
}

Sprite* launchCopy(FishNode* bearer, const Node* tool, const HandOver& how) {
    Sprite* copy = bearer->parent()->add(Sprite::fromFile(how.picture), kFlyingZ);
    copy->setAnchor(tool->anchor());
    placeOver(copy, bearer->slotDisplay(how.slot), how.offset);
    copy->setRotation(how.rotation);
    copy->setScale(how.scale);
    if (!how.front.empty()) addAtCentre(copy, Sprite::fromFile(how.front), kFlyingZ);
    addBurst(copy, "particles/tuowei.plist", kFlyingZ)->setPicture("png/xx.png");
    if (how.whooshes) playEffect(kFlyInSound);
    return copy;
}

Action landingAs(Node* tool) {
    const auto appear = [tool] {
        tool->setVisible(true);
        Emitter* stars = addBurst(tool, "particles/star11.plist", kFlyingZ);
        stars->after(kLandingStarsSeconds, [stars] { stars->stop(); });
    };
    return sequence(removeSelf(), call(appear), sound(kSparkleSound));
}

} // namespace vortland
