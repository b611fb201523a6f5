#pragma once

#include "engine/core/Object.h"

namespace vortland {

class Node;
class Ring;

/// The ring that a build site or a tower has open, if any. A ring may also close itself.
class RingSlot final {
public:
    bool isUpdateMenuShown() const;
    /// Opens the ring over a build site.
    void showUpdateMenu(Ring* ring, const Node& site, int tag);
    void hideUpdateMenu();

private:
    Weak<Node> ring_;
};

} // namespace vortland
