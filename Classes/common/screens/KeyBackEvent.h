#pragma once

#include "Classes/common/SingleInstance.h"
#include "engine/scene/Node.h"

namespace vortland {

/// Offers each press of the back key to the nodes that have asked for it, from the top of the scene down.
class KeyBackEvent final : public SingleInstance<KeyBackEvent> {
public:
    KeyBackEvent();

    /// The handler hears while its node is on stage. Returning true keeps the press from those behind it.
    void addBackEvent(std::function<bool()> handler, Node* node);

private:
    /// Some handler has taken the current press.
    bool onBackFalag_ = false;
};

} // namespace vortland
