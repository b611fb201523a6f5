#pragma once

namespace vortland {

/// A second base for a node whose actions and timers, and those of all nodes below it, go on during a pause.
class RunsInPause {};

} // namespace vortland
