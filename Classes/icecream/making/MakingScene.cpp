/*
 * Supplies the moves that the making scenes share. Places for creatures are offsets from the
 * middle of the screen: welcome adds one to centreFor to set a visitor's start, and swimTo adds
 * one to set its goal. The actions returned here do nothing until a node runs them.
 */
#include "Classes/icecream/making/MakingScene.h"

#include "Classes/icecream/making/HandOver.h"
#include "engine/scene/Director.h"

#include <fmt/core.h>

namespace vortland {
namespace {

constexpr int kPuddleZ = 10;

} // namespace

std::string kitchenPicture(std::string_view name) {
    return fmt::format("layoutdata/PNG/icecream1/{}.png", name);
}

std::vector<std::string> kitchenPictures(std::string_view stem, int count) {
    std::vector<std::string> paths;
    paths.reserve(count);
    // A count of 3 gives the stem with 0, 1 and 2; a count of 0 gives an empty list.
    for (int number = 0; number < count; ++number) paths.push_back(kitchenPicture(fmt::format("{}{}", stem, number)));
    return paths;
}

Action tipOver(Point target, float angle, float height) {
    return together(leapTo(target, 1, height), rotateTo(1, angle));
}

Action hop() {
    // A jump by nothing, so the node lands where it took off.
    return jumpBy(1, {}, 100);
}

Action pulse() {
    return sequence(scaleTo(0.5f, 1.1f), scaleTo(0.5f, 1));
}

Node* addPuddle(Node* parent, std::string_view picture, float fadeSeconds, float growSeconds) {
    Node* puddle = addAtCentre(parent, Sprite::fromFile(kitchenPicture(picture)), kPuddleZ);
    puddle->setScale(0);
    puddle->setOpacity(0);
    puddle->run(together(fadeIn(fadeSeconds), scaleTo(growSeconds, 1)));
    return puddle;
}

void MakingScene::hintDrag(const Node* from, const Node* to, Point offset) {
    ActionHelper::runMoveHideAction(finger, NodalHelper::getLocationPosByOtherNode(finger, from),
                                    NodalHelper::getLocationPosByOtherNode(finger, to) + offset, 0.8f);
}

Point MakingScene::beyondRightEdge(float by, float height) {
    // With a screen 1000 wide and by at 100, x is 600: half the width reaches the edge from the
    // middle.
    return {screenSize().width / 2 + by, height};
}

FishNode* MakingScene::welcome(const Visitor& visitor) {
    FishNode* creature = node("layout")->add(FishNode::create(visitor.creature), visitor.z);
    creature->setPosition(centreFor(creature) + visitor.from);
    creature->setScale(visitor.scale);
    creature->playAction(visitor.animation, FishNode::kForever);
    creature->run(sequence(delay(visitor.speaksAfter), creature->speaking()));
    return creature;
}

Action MakingScene::swimTo(const FishNode* visitor, Point fromCentre, float seconds) const {
    // The goal is fixed, wherever the visitor is now, while farewell's moveBy counts from the
    // place it has reached.
    return moveTo(seconds, centreFor(visitor) + fromCentre);
}

std::function<void()> MakingScene::afterStars(std::function<void()> stage) {
    // The stage is kept inside the returned function, and the wait begins when that function is
    // called, not here.
    return [this, stage = std::move(stage)] { ActionHelper::delayFunc(kLandingStarsSeconds, this, stage); };
}

Action MakingScene::farewell(FishNode* visitor, Point way, float seconds) {
    return sequence(delay(2), visitor->speaking(), moveBy(seconds, way), hide());
}

} // namespace vortland
