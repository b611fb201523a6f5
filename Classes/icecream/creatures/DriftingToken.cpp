/*
 * Moves, spins and bursts a token whose node carries the position while a child picture carries
 * the spin, the decoration and the touch component. A timer applies the velocity, and startMove()
 * is what starts it. Taps and the end of a burst both arrive at onTap through report(); taps pass
 * the enabled check first, a burst does not.
 */
#include "Classes/icecream/creatures/DriftingToken.h"

#include "Classes/icecream/Effects.h"
#include "Classes/icecream/LayoutNodes.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace vortland {
namespace {

constexpr float kTopDriftingSpeed = 3;
constexpr float kDegreesPerSecond = 30;
/// How much of the token its decoration may fill.
constexpr float kToolShare = 0.8f;
constexpr int kToolZ = -1;
constexpr int kBackZ = -100;

} // namespace

DriftingToken::DriftingToken(const Kind& kind) : kind_(kind), picture_(Sprite::fromFile(kind.picture)) {
    setAnchor(NodalHelper::kMiddle);
    setSize(picture_->size());
    addAtCentre(this, picture_);
    addAtCentre(picture_, Sprite::fromFile(kind.picture), kBackZ)->setTag(kBackTag);
}

void DriftingToken::setOff(float topSpeed) {
    velocity_ = jitter(topSpeed);
    picture_->run(forever(rotateBy(1, kDegreesPerSecond)));
}

void DriftingToken::startMove() {
    setOff(kTopDriftingSpeed);
    drift_ = eachFrame([this](float) { drift(); });
}

void DriftingToken::drift() {
    const Point at = position();
    const Point margin = size().centre();
    if (at.x <= margin.x || at.x >= screenSize().width - margin.x) {
        velocity_.x = -velocity_.x;
    } else if (at.y <= margin.y || at.y >= screenSize().height - margin.y) {
        velocity_.y = -velocity_.y;
    }
    setPosition(at + velocity_);
}

void DriftingToken::startRun() {
    setOff(kind_.topRunningSpeed);
    tapCount = 0;
    picture_->addComponent(TouchNodeComponent::create())
        ->addListners(ComponentTouchBegan, [this](ZKComponent* touch, OperateListner*) {
            if (!isEnable_) return;
            // Switched off before the report, so that a second tap cannot reach a callback which
            // has already begun to open the token.
            if (kind_.reportsOnce) touch->setEnabled(false);
            report();
        });
}

void DriftingToken::report() {
    // Works on a copy, so that the callback may replace onTap while it runs.
    if (const std::function<void()> callback = onTap) callback();
}

void DriftingToken::setToolPath(std::string path) {
    toolPath_ = std::move(path);
    Sprite* tool = addAtCentre(picture_, Sprite::fromFile(toolPath_), kToolZ);
    tool->setName("tool");
    const Size room = picture_->size(), own = tool->size();
    // For a picture of 100 by 100 and a decoration of 200 by 50 the smaller ratio is 0.5, which
    // gives a scale of 0.4 and 80 by 20 points. A decoration of size zero is left alone, since it
    // would divide by zero.
    if (own != Size{}) tool->setScale(kToolShare * std::min(room.width / own.width, room.height / own.height));
    every(0.01f, [this] { checkupdate(); });
}

/// The picture's size changes with its frames, and its children would slide with its corner.
void DriftingToken::checkupdate() {
    for (Node* child : picture_->children()) child->setPosition(picture_->size().centre());
}

void DriftingToken::boomAction() {
    // Drift and spin end first; stopping the picture's actions after run() would also stop the
    // burst.
    stopMove();
    stopTouchAction();
    picture_->run(sequence(ActionHelper::getScaleBtnAction(), sound("layoutdata/sound/1939.mp3"),
                           showPictures("png/bubble%d.png", 1, 4, 0.15f), call([this] { report(); }), hide()));
}

} // namespace vortland
