#pragma once

#include "engine/scene/Gauge.h"

namespace vortland {

/// Marks where a wave will enter, and counts down to it. The map starts the wave when a flag reads 100.
class WaveFlag final : public Sprite {
public:
    static WaveFlag* createWaveFlag() { return makeWith<WaveFlag>(&WaveFlag::WaveFlagInit); }

    /// Shows the flag and counts from 0. When it is full it hides, and goes on reading 100.
    void restartWaveFlag();
    /// Fills it at once.
    void stopRespiration();
    bool isActive() const { return respiration_.isActive(); }

    float getWavePercentage() const { return waveRing_->percentage(); }
    void setWavePercentage(float percentage) { waveRing_->setPercentage(percentage); }

    bool isSelected() const { return selectedFlag_->isVisible(); }
    /// Toggles the highlight.
    void setSelected() { selectedFlag_->setVisible(!isSelected()); }
    /// On the map. It does not pulse with the flag.
    Rect touchArea() const { return Rect::around(position(), picture_->size()); }

private:
    void WaveFlagInit();
    void startRespiration();

    Gauge* waveRing_ = nullptr;
    Sprite* picture_ = nullptr;
    Sprite* selectedFlag_ = nullptr;
    /// What the ring will show at the next breath.
    float fillTotal_ = 0;
    Timer respiration_;
};

} // namespace vortland
