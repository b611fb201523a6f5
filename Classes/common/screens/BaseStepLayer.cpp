/*
 * Gives screens their common behaviour: a hint finger, an answer to the back key, side buttons
 * that fly in and a "next" button that draws the eye. entered() prepares the layout and hides the
 * side buttons, and arrived() brings them in and connects the clicks. Each click passes through
 * dispatchClick(), where a shared handler for the widget's name goes before the screen's
 * touchEnd(). Without a studioLayer the layout steps are skipped.
 */
#include "Classes/common/screens/BaseStepLayer.h"

#include "Classes/common/SoundPlayer.h"
#include "Classes/common/helpers/ActionHelper.h"
#include "Classes/common/helpers/NodalHelper.h"
#include "Classes/common/screens/KeyBackEvent.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Files.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Director.h"

#include <map>

namespace vortland {
namespace {

constexpr int kFingerZ = 300;
constexpr float kLargeScreenPixels = 2048;
constexpr float kSecondsBetweenSideButtons = 0.15f;

struct SharedClicks {
    std::map<std::string, BaseStepLayer::ClickHandler> clickBtns;
};

} // namespace

void BaseStepLayer::insertBtnClick(const std::string& name, ClickHandler handler) {
    // An empty handler is ignored, and a later one for the same name replaces the earlier.
    if (handler) singleton<SharedClicks>().clickBtns[name] = std::move(handler);
}

BaseStepLayer::~BaseStepLayer() {
    if (loopSoundId != kNoSound) SoundPlayer::getInstance()->stopEffectLoop(loopSoundId);
}

void BaseStepLayer::init() {
    // The layout's own finger is found only if studioLayer is set before this runs. Otherwise a
    // hidden hand is made.
    finger = studioLayer ? studioLayer->getNodeByName("finger") : nullptr;
    if (!finger) {
        finger = add(Sprite::fromFile("hand.png"), kFingerZ);
        finger->setVisible(false);
    }
    KeyBackEvent::getInstance()->addBackEvent([this] { return onBack(); }, this);
}

void BaseStepLayer::entered() {
    if (!studioLayer) return;
    changeHDPic("bg", "_h");
    NodalHelper::coverScreen(studioLayer->getNodeByName("bg"));
    for (const std::string& name : sideBtns) {
        if (Node* button = studioLayer->getNodeByName(name)) button->setVisible(false);
    }
}

void BaseStepLayer::arrived() {
    assets().forgetUnusedPictures();
    if (!studioLayer) return;
    // A callback that the subclass has already set is left alone, and clicks then bypass
    // dispatchClick().
    if (!studioLayer->clickCallback) studioLayer->clickCallback = [this](Widget* widget) { dispatchClick(widget); };
    flyInSideButtons();
    promptNext();
}

void BaseStepLayer::changeHDPic(std::string_view nodeName, std::string_view suffix) {
    const Size frame = director().view().windowPixels();
    // The longer side decides: a window of 2048 by 1536 gets the finer picture, one of 1920 by
    // 1080 does not.
    if (std::max(frame.width, frame.height) < kLargeScreenPixels || !studioLayer) return;
    Sprite* picture = studioLayer->getNodeByName<Sprite>(nodeName);
    if (!picture) return;

    std::string path(picture->frameName());
    // Puts the suffix before the last dot, so "bg.png" becomes "bg_h.png". Without a dot rfind()
    // gives npos, and the minimum turns that into the end of the name.
    path.insert(std::min(path.rfind('.'), path.size()), suffix);
    // The path is also the name of the added child, so entering again does not lay a second
    // picture on top.
    if (picture->childNamed(path) || !files().find(path)) return;
    Sprite* finer = picture->addAt(Sprite::fromFile(path), picture->size().centre());
    finer->setName(path);
    // The finer picture is expected at twice the size, so half scale fits it to the node.
    finer->setScale(0.5f);
}

void BaseStepLayer::dispatchClick(Widget* widget) {
    const auto& clickBtns = singleton<SharedClicks>().clickBtns;
    const auto shared = clickBtns.find(widget->name());
    // Calls a copy, because the handler may itself replace the entry it was found in.
    shared == clickBtns.end() ? touchEnd(widget) : ClickHandler(shared->second)(widget);
}

void BaseStepLayer::flyInSideButtons() {
    for (std::size_t k = 0; k < sideBtns.size(); ++k) {
        Node* button = studioLayer->getNodeByName(sideBtns[k]);
        if (!button) continue;
        const bool onRight = studioLayer->getPosinWord(sideBtns[k]).x > screenSize().width / 2;
        // Buttons start at 0, 0.15, 0.3 seconds and so on by their place in sideBtns. A missing
        // one still uses up its turn.
        ActionHelper::delayFunc(static_cast<float>(k) * kSecondsBetweenSideButtons, button, [=] {
            ActionHelper::showBackInOut(button, button->position(), onRight ? kShowRight : kShowLeft, nullptr, 1.1f);
            button->setVisible(true);
        });
    }
}

void BaseStepLayer::promptNext() {
    if (Node* light = studioLayer->getNodeByName("btn_next_light")) {
        light->stopActions();
        light->run(forever(rotateBy(1, 90)));
    }
    if (Node* next = studioLayer->getNodeByName("btn_next")) {
        const float scale = next->scaleX();
        next->stopActions();
        next->setRotation(0);
        next->setScale(scale);
        // From a scale of 1 the button grows to 1.1 and shrinks back in 1.15 seconds. With the
        // wait of 2 seconds before it, the throb repeats every 3.15.
        const Action throb = sequence(scaleTo(0.65f, scale + 0.1f), scaleTo(0.5f, scale));
        next->run(forever(sequence(delay(2), eased(ease::exponentialOut, throb))));
    }
}

void BaseStepLayer::stopPrompt() {
    if (!finger) return;
    finger->stopActions();
    finger->setVisible(false);
    // Opacity and rotation are reset too, so that a hint stopped halfway does not affect the next
    // one.
    finger->setOpacity(kOpaque);
    finger->setRotation(0);
}

} // namespace vortland
