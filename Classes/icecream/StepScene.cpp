/*
 * Builds what the step scenes share: layout, overlay, hint finger, backdrop, draggable tools,
 * celebrations and one looping sound. init() creates the nodes as the Setup asks, and arrived()
 * starts the bubbles if wanted and, a tenth of a second later, calls start(), where a subclass
 * begins its stages. The finger is common to pointAt() and all draggable tools, whose touches put
 * it away.
 */
#include "Classes/icecream/StepScene.h"

#include "Classes/common/SoundPlayer.h"
#include "Classes/icecream/Effects.h"
#include "Classes/icecream/UILayer.h"
#include "engine/scene/Director.h"

namespace vortland {
namespace {

constexpr int kLayoutZ = 1;
constexpr int kOverlayZ = 30;
constexpr int kFingerZ = 1000;
constexpr int kGlassZ = -5;
constexpr int kSeaZ = -15;
constexpr float kSecondsBeforeStart = 0.1f;
constexpr int kFireworkColours = 6;
constexpr const char* kHeartShowerFile = "particles/fullScreen/heartBone.plist";
constexpr int kHeartBursts = 5;
constexpr int kManyHeartsZ = 15;
constexpr float kHeartSpread = 250;

/// A tool that stays where it is dropped keeps this far from the edges, and below the overlay's buttons.
constexpr Point kLowMargin{30, 30};
constexpr Point kHighMargin{30, 120};

// The limits are set in screen terms and converted for the tool. On a screen of 800 by 600 they
// are 30, 30 and 770, 480.
void keepInReach(Node* tool) {
    const Point corner = screenSize().at(1, 1);
    NodalHelper::nodeMoveLimit(tool, NodalHelper::getNodePosLocation(tool, kLowMargin),
                               NodalHelper::getNodePosLocation(tool, corner - kHighMargin));
}

} // namespace

void StepScene::init() {
    BaseStepLayer::init();
    sideBtns.clear();
    // This has to come before any call of node(), which looks names up in studioLayer.
    studioLayer = add(StudioLayer::create(setup_.layout), kLayoutZ);
    UILayer* overlay = add(UILayer::create(), kOverlayZ);
    if (!setup_.photoButton) overlay->setNoCamer();
    finger = node("finger");
    finger->setZ(kFingerZ);
    arrangeBackdrop();
}

void StepScene::arrangeBackdrop() {
    if (setup_.backdrop == Backdrop::none) return;
    // Covers the desk for both remaining cases; the parlour goes on to its glass and sea.
    NodalHelper::coverScreen(studioLayer->getNodeByName("desk"));
    if (setup_.backdrop == Backdrop::desk) return;
    NodalHelper::coverScreen(node("glass"));
    node("glass")->setZ(kGlassZ);
    node("bg")->setZ(kSeaZ);
}

void StepScene::arrived() {
    BaseStepLayer::arrived();
    if (setup_.bubbles) showBubbles();
    ActionHelper::delayFunc(kSecondsBeforeStart, this, [this] { start(); });
}

Point StepScene::centreFor(const Node* mover) const {
    return NodalHelper::getLocationPosByOtherNode(mover, this);
}

TouchMoveComponent* StepScene::makeDraggable(Node* tool, const Drag& drag) {
    TouchMoveComponent* component = tool->addComponent(TouchMoveComponent::create());
    component->setMoveType(drag.type);
    component->setCheckPoint(drag.checkPoint);
    component->setBrintTop(drag.raised);
    // The tool's present position is recorded here, so it must already be in its resting place
    // when this is called.
    component->setOrnagnalPos(tool->position());
    for (const std::string& target : drag.targets) {
        // The rectangle is measured now, in world coordinates, so a target that moves later isn't
        // followed.
        component->setTarget(ZKRect::create(NodalHelper::getNodeRectInWorld(node(target))));
    }
    for (const auto event : {ComponentTouchBegan, ComponentTouchMove, ComponentTouchMoveInRect, ComponentTouchCancle}) {
        component->addListners(event, [this] { stopPrompt(); });
    }
    component->addListners(ComponentTouchMoveInRect, [tool] { keepInReach(tool); });
    return component;
}

void StepScene::pointAt(const Node* target, Point offset) {
    // Ends an earlier prompt before the finger moves, so that two bobbing motions don't act on it
    // together.
    stopPrompt();
    placeOver(finger, target, offset);
    finger->setVisible(true);
    finger->run(ActionHelper::createUpDownPrompt());
}

void StepScene::showBubbles() {
    for (const char* name : {"paopao1", "paopao2"}) showAndRestart(node<Emitter>(name));
}

void StepScene::showFireworks() {
    for (const auto& [name, z] : {std::pair{"lihua1", 1000}, {"lihua2", 10000}}) {
        const Node* marker = node(name);
        for (int colour = 0; colour < kFireworkColours; ++colour) {
            // The burst joins the marker's own parent, so the marker's position and scale apply to
            // it unchanged. Each marker gets six bursts, with pictures 0 to 5.
            Emitter* rocket = addBurst(marker->parent(), "particles/lihua.plist", marker->position(), z);
            rocket->setScale(marker->scaleX(), marker->scaleY());
            rocket->setPicture(filledIn("png/fireworks/fireworks%d.png", colour));
        }
    }
    playEffect(kWinSound);
}

void StepScene::showHearts() {
    addBurst(studioLayer, kHeartShowerFile, size().centre(), kStarsZ);
    playEffect(kDoneSound);
}

void StepScene::showManyHearts() {
    for (int i = 0; i < kHeartBursts; ++i) {
        // The first burst is exactly in the middle, and the other four are scattered. The jingle
        // follows the loop, so it plays once and not five times.
        addBurst(studioLayer, kHeartShowerFile, size().centre() + jitter(i == 0 ? 0 : kHeartSpread), kManyHeartsZ);
    }
    playEffect(kDoneSound);
}

void StepScene::startLoop(std::string_view sound) {
    // Without this test a second start would overwrite the id of the first loop, which could then
    // no longer be stopped.
    if (!isLooping()) loopSoundId = SoundPlayer::getInstance()->playEffectLoop(sound);
}

void StepScene::stopLoop() {
    // The id is reset as it is handed over, so a second stop does nothing.
    if (isLooping()) SoundPlayer::getInstance()->stopEffectLoop(std::exchange(loopSoundId, kNoSound));
}

} // namespace vortland
