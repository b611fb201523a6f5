#pragma once

#include "engine/Engine.h"

namespace vortland {

/// Gives T a getInstance(). The instance is made on first use, on the game thread, and lasts as long as the engine.
template <class T>
struct SingleInstance {
    static T* getInstance() { return &singleton<T>(); }
};

} // namespace vortland
