/*
 * Pairs a timed list of pictures with ripples, so that stir and rest start and stop both together.
 * setStages has to come before either, as stages_ is null until then.
 */
#include "Classes/icecream/making/Mixture.h"

#include "Classes/icecream/LayoutNodes.h"

namespace vortland {
namespace {

constexpr int kRimZ = 100;

} // namespace

Mixture::Mixture(Node* vessel, Node* rim, Ripples::Strength strength)
    : vessel_(vessel), ripples_(vessel, vessel->size(), strength) {
    rim->setZ(kRimZ);
}

void Mixture::take(Node* ingredient) {
    NodalHelper::reAddNode(ingredient, content());
}

void Mixture::setStages(std::vector<std::string> pictures, float secondsEach, std::function<void()> done) {
    content()->removeComponents();
    stages_ = content()->addComponent(TimerChangeComponent::create());
    stages_->setDelayPerUnit(secondsEach);
    stages_->setFrameFile(pictures);
    stages_->addListners(FrameChangeeEnd, std::move(done));
    // Needs at least one picture in the list. The name is moved out last, after the component has
    // been given the list, and settle draws it.
    lastPicture_ = std::move(pictures.back());
}

void Mixture::stir() {
    stages_->start();
    ripples_.start();
}

void Mixture::rest() {
    stages_->stop();
    ripples_.stop();
}

void Mixture::settle() {
    ripples_.hide();
    addAtCentre(vessel_, Sprite::fromFile(lastPicture_));
}

} // namespace vortland
