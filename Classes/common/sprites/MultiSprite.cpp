#include "Classes/common/sprites/MultiSprite.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Director.h"

namespace vortland::ZMB {
namespace {

/// A finger within this share of the way from the centre to a corner always drags.
constexpr float kCentreShare = 0.2f;
constexpr std::size_t kSamplesToDecide = 6;
/// A path that bends by less than this is a drag.
constexpr float kLeastBendOfTurn = degrees(0.25f);

} // namespace

MultiSprite* MultiSprite::create(std::string_view path) {
    return make<MultiSprite>(assets().picture(path));
}

MultiSprite::MultiSprite(SpriteFrame* frame) : EventSprite(frame), moveRect_{{}, screenSize()} {}

bool MultiSprite::onTouchBegan(const Touch& touch) {
    if (fingers_.count() == 0) {
        if (!isContain(touch)) return false;
        mode_ = Mode::undecided;
        samples_.clear();
    }
    fingers_.add(touch);
    return true;
}

void MultiSprite::onTouchMoved(const Touch& touch) {
    const auto change = fingers_.move(touch);
    if (!change) return;
    if (fingers_.count() == 1) return followOneFinger(touch.location, change->step);
    rote(change->turn);
    scale(change->stretch);
}

void MultiSprite::followOneFinger(Point location, Point step) {
    if (mode_ == Mode::undecided) decide(location);
    if (mode_ == Mode::undecided) return;
    if (mode_ == Mode::turn) {
        rote(clockwiseAngle(location - step - centreInWorld(), location - centreInWorld()));
    } else {
        // A drag catches up with the way that the finger went while it was undecided.
        move(samples_.empty() ? step : location - samples_.front());
    }
    samples_.clear();
}

void MultiSprite::decide(Point location) {
    if (samples_.empty() && distance(fromWorld(location), size().centre()) < kCentreShare * diagonal() / 2) {
        mode_ = Mode::move;
        return;
    }
    samples_.push_back(location);
    if (samples_.size() < kSamplesToDecide) return;
    float bend = 0;
    for (std::size_t i = 2; i < samples_.size(); ++i) {
        bend += clockwiseAngle(samples_[i - 1] - samples_[i - 2], samples_[i] - samples_[i - 1]);
    }
    mode_ = std::abs(bend) < kLeastBendOfTurn ? Mode::move : Mode::turn;
}

void MultiSprite::scale(float stretch) {
    const float wanted = scaleX() + stretch / diagonal();
    if (wanted >= minScale_ && wanted <= maxScale_) setScale(wanted);
}

} // namespace vortland::ZMB
