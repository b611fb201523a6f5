#pragma once

#include "engine/scene/Sprite.h"

namespace vortland {

/// A picture that swells and shrinks twice a second, to catch the eye.
class RespirationSprite final : public Sprite {
public:
    static RespirationSprite* createRespirationSprite(std::string_view frame) {
        return makeWith<RespirationSprite>(&RespirationSprite::RespirationInit, frame);
    }

private:
    void RespirationInit(std::string_view frame);
    void startRespiration();
};

} // namespace vortland
