#pragma once

#include "engine/core/Result.h"
#include "engine/scene/Node.h"

namespace vortland {

/// How a layout has placed a node. Tracks move it relative to that.
struct RestPose {
    static RestPose of(const Node& node);

    Point position;
    Point scale;
    float rotation = 0;
    float opacity = kOpaque;
};

/// One value of a node over time, written as in "scale 0:0 .35:1:back".
class Track final {
public:
    /// Safe on any text.
    static Result<Track> parse(std::string_view text);

    float duration() const { return keys_.back().time; }
    /// Before the first key and after the last, their values hold.
    float valueAt(float time) const;
    void apply(Node& node, const RestPose& rest, float time) const;

private:
    enum class Channel { x, y, rotate, scale, scaleX, scaleY, opacity };
    using Ease = float (*)(float);

    struct Key {
        float time;
        float value;
        /// How this key is reached from the one before.
        Ease ease;
    };

    static std::optional<Channel> channelNamed(std::string_view name);
    static std::optional<Key> parseKey(std::string_view text);

    Channel channel_ = Channel::x;
    std::vector<Key> keys_;
};

/// Takes what stands before the next separator off the front of `text`, skipping any separators before it.
std::string_view takeWord(std::string_view& text, char separator = ' ');

} // namespace vortland
