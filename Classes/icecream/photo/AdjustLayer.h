#pragma once

#include "Classes/icecream/photo/Booth.h"
#include "Classes/icecream/photo/CamerSprite.h"
#include "engine/scene/RenderTexture.h"

namespace vortland {

/// The child moves a photo about behind a window until the face fits, and that part of it is saved.
class AdjustLayer final : public Booth {
public:
    static AdjustLayer* create() { return make<AdjustLayer>(); }

    /// In place of the photo before.
    void setPicSprite(CamerSprite* photo);

private:
    void init() override;
    void entered() override;
    void exited() override;
    void touchEnd(Widget* widget) override;

    RenderTexture* renderFace() const;
    void saveFace() const;

    CamerSprite* picSprite_ = nullptr;
    /// Shows in the window wherever the photo does not reach.
    Sprite* bgSprite_ = nullptr;
};

} // namespace vortland
