#include "Classes/icecream/making/Mixture.h"

#include "Classes/icecream/LayoutNodes.h"

namespace vortland {
namespace {

constexpr int kMixtureZ = 50;
constexpr int kRimZ = 100;
constexpr float kRippleSeconds = 50;
constexpr int kRippleCells = 20;

} // namespace

Mixture::Mixture(Node* vessel, Node* rim, Ripples ripples)
    : vessel_(vessel), ripples_(ripples), grid_(vessel->add(WaveGrid::create(), kMixtureZ)),
      content_(grid_->add(Node::create())) {
    rim->setZ(kRimZ);
    grid_->setName("nodeGrid");
    content_->setName("bowlNode");
    content_->setSize(vessel->size());
    content_->setAnchor(NodalHelper::kMiddle);
    placeOver(content_, vessel);
}

void Mixture::take(Node* ingredient) {
    NodalHelper::reAddNode(ingredient, content_);
}

void Mixture::setStages(std::vector<std::string> pictures, float secondsEach, std::function<void()> done) {
    content_->removeComponents();
    stages_ = content_->addComponent(TimerChangeComponent::create());
    stages_->setDelayPerUnit(secondsEach);
    stages_->setFrameFile(pictures);
    stages_->addListners(FrameChangeeEnd, std::move(done));
    lastPicture_ = std::move(pictures.back());
}

void Mixture::stir() {
    stages_->start();
    grid_->stopActions();
    grid_->run(WaveGrid::waves(kRippleSeconds, kRippleCells, ripples_.waves, ripples_.amplitude));
}

void Mixture::rest() {
    stages_->stop();
    grid_->stopActions();
}

void Mixture::settle() {
    grid_->setVisible(false);
    addAtCentre(vessel_, Sprite::fromFile(lastPicture_));
}

} // namespace vortland
