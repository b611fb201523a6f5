#include "Classes/icecream/making/MakingScene.h"

#include "engine/scene/Director.h"

#include <fmt/core.h>

namespace vortland {
namespace {

constexpr int kPuddleZ = 10;

/// A tool that stays where it is dropped keeps this far from the edges, and below the overlay's buttons.
constexpr Point kLowMargin{30, 30};
constexpr Point kHighMargin{30, 120};

void keepInReach(Node* tool) {
    const Point corner = screenSize().at(1, 1);
    NodalHelper::nodeMoveLimit(tool, NodalHelper::getNodePosLocation(tool, kLowMargin),
                               NodalHelper::getNodePosLocation(tool, corner - kHighMargin));
}

} // namespace

std::string kitchenPicture(std::string_view name) {
    return fmt::format("layoutdata/PNG/icecream1/{}.png", name);
}

std::vector<std::string> kitchenPictures(std::string_view stem, int count) {
    std::vector<std::string> paths;
    paths.reserve(count);
    for (int number = 0; number < count; ++number) paths.push_back(kitchenPicture(fmt::format("{}{}", stem, number)));
    return paths;
}

Action leapTo(Point target, float scale, float height) {
    return together(jumpTo(1, target, height), scaleTo(1, scale));
}

Action tipOver(Point target, float angle, float height) {
    return together(leapTo(target, 1, height), rotateTo(1, angle));
}

Action hop() {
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

TouchMoveComponent* MakingScene::makeDraggable(Node* tool, const Drag& drag) {
    TouchMoveComponent* component = tool->addComponent(TouchMoveComponent::create());
    component->setMoveType(drag.type);
    component->setCheckPoint(drag.checkPoint);
    component->setBrintTop(drag.raised);
    component->setOrnagnalPos(tool->position());
    for (const std::string& target : drag.targets) {
        component->setTarget(ZKRect::create(NodalHelper::getNodeRectInWorld(node(target))));
    }
    component->addListners(ComponentTouchBegan, [this] { stopPrompt(); });
    component->addListners(ComponentTouchMoveInRect, [tool] { keepInReach(tool); });
    return component;
}

void MakingScene::hintDrag(const Node* from, const Node* to, Point offset) {
    ActionHelper::runMoveHideAction(finger, NodalHelper::getLocationPosByOtherNode(finger, from),
                                    NodalHelper::getLocationPosByOtherNode(finger, to) + offset, 0.8f);
}

void MakingScene::hideNodes(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) node(name)->setVisible(false);
}

Point MakingScene::beyondRightEdge(float by, float height) {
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
    return moveTo(seconds, centreFor(visitor) + fromCentre);
}

Action MakingScene::farewell(FishNode* visitor, Point way, float seconds) {
    return sequence(delay(2), visitor->speaking(), moveBy(seconds, way), hide());
}

} // namespace vortland
