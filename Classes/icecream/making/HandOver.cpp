/*
 * Lets a creature pass a tool to its place by flying a copy of it there. launchCopy() puts the
 * copy over the creature's slot, flight() curves it to the hidden tool, and landingAs() removes
 * the copy and shows the tool in its stead. handingOver() joins the three into one step.
 */
#include "Classes/icecream/making/HandOver.h"

#include "Classes/icecream/Effects.h"
#include "Classes/icecream/LayoutNodes.h"

namespace vortland {
namespace {

constexpr int kFlyingZ = 10;

Action flight(const Node* copy, const Node* tool, const HandOver& how) {
    const Point start = copy->position();
    // With a swing of -400, a copy that starts at (600, 300) bends through x 200, a little off its
    // starting height.
    const Point bend = start + Point{how.swing, randomUpTo(49)};
    return together(splineThrough(2, {start, bend, NodalHelper::getLocationPosByOtherNode(copy, tool)}), scaleTo(1, 1),
                    rotateTo(1, 0));
}

} // namespace

HandOver HandOver::tilted(const char* slot, std::string picture, float scale) {
    return {
        .slot = slot, .picture = std::move(picture), .offset = {0, 70}, .rotation = 55, .scale = scale, .swing = -50};
}

Action handingOver(FishNode* bearer, Node* tool, HandOver how, std::function<void()> landed) {
    return call([bearer, tool, how = std::move(how), landed = std::move(landed)] {
        Sprite* copy = launchCopy(bearer, tool, how);
        // Emptied only now, because launchCopy() takes its position from what the slot shows.
        bearer->emptySlot(how.slot);
        copy->run(sequence(flight(copy, tool, how), landingAs(tool), call(landed)));
    });
}

Sprite* launchCopy(FishNode* bearer, const Node* tool, const HandOver& how) {
    // The copy hangs beside the bearer and not on it, so the bearer can swim away without dragging
    // it along.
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
        Emitter* stars = addBurst(tool, "particles/star11.plist");
        stars->after(kLandingStarsSeconds, [stars] { stars->stop(); });
    };
    return sequence(removeSelf(), call(appear), sound(kSparkleSound));
}

} // namespace vortland
