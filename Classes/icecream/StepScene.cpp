#include "Classes/icecream/StepScene.h"

#include "Classes/common/SoundPlayer.h"
#include "Classes/icecream/Effects.h"
#include "Classes/icecream/UILayer.h"

namespace vortland {
namespace {

constexpr int kLayoutZ = 1;
constexpr int kOverlayZ = 30;
constexpr int kFingerZ = 1000;
constexpr int kGlassZ = -5;
constexpr int kSeaZ = -15;
constexpr float kSecondsBeforeStart = 0.1f;
constexpr int kFireworkColours = 6;
constexpr float kHeartSpread = 250;

} // namespace

void StepScene::init() {
    BaseStepLayer::init();
    sideBtns.clear();
    studioLayer = add(StudioLayer::create(setup_.layout), kLayoutZ);
    UILayer* overlay = add(UILayer::create(), kOverlayZ);
    if (!setup_.photoButton) overlay->setNoCamer();
    finger = node("finger");
    finger->setZ(kFingerZ);
    arrangeBackdrop();
}

void StepScene::arrangeBackdrop() {
    if (setup_.backdrop == Backdrop::none) return;
    NodalHelper::coverScreen(studioLayer->getNodeByName("desk"));
    if (setup_.backdrop == Backdrop::desk) return;
    NodalHelper::coverScreen(node("glass"));
    node("glass")->setZ(kGlassZ);
    node("bg")->setZ(kSeaZ);
}

void StepScene::arrived() {
    BaseStepLayer::arrived();
    ActionHelper::delayFunc(kSecondsBeforeStart, this, [this] { start(); });
}

Point StepScene::centreFor(const Node* mover) const {
    return NodalHelper::getLocationPosByOtherNode(mover, this);
}

void StepScene::pointAt(const Node* target, Point offset) {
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
            Emitter* rocket = addBurst(marker->parent(), "particles/lihua.plist", marker->position(), z);
            rocket->setScale(marker->scaleX(), marker->scaleY());
            rocket->setPicture(filledIn("png/fireworks/fireworks%d.png", colour));
        }
    }
    playEffect("sound/win.mp3");
}

void StepScene::showHearts(int bursts, int z) {
    for (int i = 0; i < bursts; ++i) {
        const Point place = size().centre() + jitter(i == 0 ? 0 : kHeartSpread);
        addBurst(studioLayer, "particles/fullScreen/heartBone.plist", place, z);
    }
    playEffect(kDoneSound);
}

void StepScene::startLoop(std::string_view sound) {
    if (!isLooping()) loopSoundId = SoundPlayer::getInstance()->playEffectLoop(sound);
}

void StepScene::stopLoop() {
    if (isLooping()) SoundPlayer::getInstance()->stopEffectLoop(std::exchange(loopSoundId, kNoSound));
}

} // namespace vortland
