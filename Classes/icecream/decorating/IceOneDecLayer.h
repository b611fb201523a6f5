#pragma once

#include "Classes/icecream/decorating/DecorationScene.h"

namespace vortland {

/// After the machine: the shell releases pearls, which crack at the first tap and break at the second.
class IceOneDecLayer final : public DecorationScene {
public:
    static IceOneDecLayer* create() { return make<IceOneDecLayer>(); }
    IceOneDecLayer() : DecorationScene(kVariant) {}

private:
    static const Variant kVariant;

    void init() override;
    void arrived() override;
    Action journey() override;
    DriftingToken* makeToken() const override { return PearlSprite::create(); }
    Point swerve() const override;
    void onDecorationTouched(DriftingToken* token) override;
    DecorationScene* makeAnother() const override { return create(); }
};

} // namespace vortland
