#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"

namespace vortland {

/// A sound that a layout has given to a node. It sits on a child of that node, and both are named "Audio".
class AudioComponent final : public Component {
public:
    static void giveTo(Node& node, std::string file, Playback playback);
    /// The node's own sound, or null.
    static AudioComponent* of(const Node& node);
    /// The node's own sound, or else the first below it, or null.
    static AudioComponent* within(Node& node);

    AudioComponent(std::string file, Playback playback);

    bool loops() const { return playback_ == Playback::loop; }
    SoundId play() const { return audio().playEffect(file_, playback_); }

private:
    std::string file_;
    Playback playback_;
};

} // namespace vortland
