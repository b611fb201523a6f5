#pragma once

#include "Classes/icecream/decorating/DecorationScene.h"

namespace vortland {

/// After the hand-made cone: the puffer fish blows bubbles from either side in turn, which pop at one tap.
class IceDecLayer final : public DecorationScene {
public:
    static IceDecLayer* create() { return make<IceDecLayer>(); }
    IceDecLayer() : DecorationScene(kVariant) {}

private:
    static const Variant kVariant;

    void init() override;
    void arrived() override;
    Action journey() override;
    DriftingToken* makeToken() const override { return BubbleSprite::create(); }
    Point swerve() const override;
    void onDecorationTouched(DriftingToken* token) override;
    DecorationScene* makeAnother() const override { return create(); }
};

} // namespace vortland
