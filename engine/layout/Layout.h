// Screens that are described in files: trees of sprites, widgets, texts and emitters, with named animations.
// docs/layouts.md has the formats.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/layout/LayoutFile.h"

namespace vortland {

/// The root of a layout's nodes, and the timeline of its animations.
class Layout final : public Node {
public:
    /// Lays the file out at the given size, or at its own. Null, after one log line, when it is missing or malformed.
    static Layout* load(std::string_view path, std::optional<Size> size = {});
    static Layout* build(const LayoutFile& file, std::optional<Size> size = {});

    /// Replaces the animation that was playing; an unknown name changes nothing. `atEnd` is called after each pass.
    void play(std::string_view animation, Playback playback = Playback::once, std::function<void()> atEnd = {});

private:
    struct BoundTrack {
        Weak<Node> node;
        RestPose rest;
        Track track;
    };

    struct BoundAnimation {
        std::string name;
        float duration = 0;
        std::vector<BoundTrack> tracks;

        void bind(Node& node, const AnimationPlan::NamedTrack& named);
        void show(float time) const;
    };

    std::vector<BoundAnimation> animations_;
};

} // namespace vortland
