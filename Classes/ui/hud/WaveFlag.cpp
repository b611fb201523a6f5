/*
 * Counts down to a wave with a ring that fills in steps while the flag pulses; a repeating timer
 * drives each step until the ring is full.
 */
#include "Classes/ui/hud/WaveFlag.h"

#include "engine/motion/Actions.h"

namespace vortland {
namespace {

constexpr float kBreathTime = 0.5f;
constexpr float kFillPerBreath = 2.5f;
constexpr float kFullScale = 0.8f;
constexpr float kExhaledScale = 0.6f;

} // namespace

void WaveFlag::WaveFlagInit() {
    waveRing_ = add(Gauge::create("waveFlag_0003.png", Gauge::Sweep::clockwise));
    picture_ = waveRing_->addAt(Sprite::fromFrame("waveFlag_0001.png"), waveRing_->size().centre());
    selectedFlag_ = waveRing_->addAt(Sprite::fromFrame("waveFlag_selected.png"), waveRing_->size().centre());
    selectedFlag_->setVisible(false);
    setScale(kFullScale);
    setVisible(false);
}

void WaveFlag::restartWaveFlag() {
    setVisible(true);
    setWavePercentage(0);
    fillTotal_ = 0;
    respiration_ = every(kBreathTime, [this] { startRespiration(); });
}

// Shows the stored fill first and raises it afterwards, so the first breath shows 0. At 2.5 a
// breath the 41st shows 100, raises the total to 102.5 and stops the timer.
void WaveFlag::startRespiration() {
    setWavePercentage(fillTotal_);
    // The two halves together last one timer period, so each pulse ends as the next is due.
    run(sequence(scaleTo(kBreathTime / 2, kExhaledScale), scaleTo(kBreathTime / 2, kFullScale)));
    fillTotal_ += kFillPerBreath;
    if (fillTotal_ > 100) stopRespiration();
}

void WaveFlag::stopRespiration() {
    setWavePercentage(100);
    setVisible(false);
    respiration_.cancel();
}

} // namespace vortland
