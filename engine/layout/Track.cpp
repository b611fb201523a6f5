/*
 * Reads a track such as "x 0:0 1:20" and turns a time into a value for one property of a node.
 * parse() splits the text with takeWord, first by spaces and then each key by colons. It lets
 * through only tracks with at least one key and times that never go back, which duration() and
 * valueAt() rely on.
 */
#include "engine/layout/Track.h"

#include "engine/layout/Fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace vortland {

// From "  a b" it takes "a" and leaves " b". When only separators are left the word is empty,
// which callers read as the end.
std::string_view takeWord(std::string_view& text, char separator) {
    text.remove_prefix(std::min(text.find_first_not_of(separator), text.size()));
    const std::string_view word = text.substr(0, text.find(separator));
    text.remove_prefix(word.size());
    return word;
}

RestPose RestPose::of(const Node& node) {
    return {node.position(), {node.scaleX(), node.scaleY()}, node.rotation(), node.opacity()};
}

std::optional<Track::Channel> Track::channelNamed(std::string_view name) {
    // The order must match Channel, since the index is cast to it.
    constexpr std::array<std::string_view, 7> kNames{"x", "y", "rotate", "scale", "scaleX", "scaleY", "opacity"};
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<Channel>(found - kNames.begin());
}

std::optional<Track::Key> Track::parseKey(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, Ease>, 5> kEases{{
        {"", ease::sineInOut},
        {"linear", [](float t) { return t; }},
        {"in", ease::sineIn},
        {"out", ease::sineOut},
        {"back", ease::backOut},
    }};
    const auto time = parseNumber(takeWord(text, ':'));
    const auto value = parseNumber(takeWord(text, ':'));
    // A key without an ease gives an empty word here and gets sineInOut. A fourth part stays
    // behind in the text and is refused below.
    const auto ease = std::ranges::find(kEases, takeWord(text, ':'), [](const auto& entry) { return entry.first; });
    if (!time || *time < 0 || !value || ease == kEases.end() || !text.empty()) return std::nullopt;
    return Key{*time, *value, ease->second};
}

Result<Track> Track::parse(std::string_view text) {
    const auto fault = [whole = text](std::string_view what) { return Fault{fmt::format("\"{}\" {}", whole, what)}; };
    const auto channel = channelNamed(takeWord(text));
    if (!channel) return fault("names no channel");

    Track track;
    track.channel_ = *channel;
    for (std::string_view word = takeWord(text); !word.empty(); word = takeWord(text)) {
        const auto key = parseKey(word);
        if (!key) return fault("has a key that is not seconds:value or seconds:value:ease");
        // Equal times are allowed and make the value jump.
        if (!track.keys_.empty() && key->time < track.duration()) return fault("goes back in time");
        track.keys_.push_back(*key);
    }
    if (track.keys_.empty()) return fault("has no keys");
    return track;
}

float Track::valueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys_.end()) return last.value;
    // The divisor is above 0, since upper_bound finds a key later than time and last is not later.
    // Between 0:0 and 1:10 at 0.5, a linear ease gives 5.
    return mix(last.value, next->value, next->ease((time - last.time) / (next->time - last.time)));
}

// Positions and rotation add to the rest pose, while scales and opacity multiply it. A track for
// one axis keeps the node's present value on the other, so an x and a y track can run together.
void Track::apply(Node& node, const RestPose& rest, float time) const {
    const float value = valueAt(time);
    switch (channel_) {
    case Channel::x: return node.setPosition({rest.position.x + value, node.position().y});
    case Channel::y: return node.setPosition({node.position().x, rest.position.y + value});
    case Channel::rotate: return node.setRotation(rest.rotation + value);
    case Channel::scale: return node.setScale(rest.scale.x * value, rest.scale.y * value);
    case Channel::scaleX: return node.setScale(rest.scale.x * value, node.scaleY());
    case Channel::scaleY: return node.setScale(node.scaleX(), rest.scale.y * value);
    case Channel::opacity: return node.setOpacity(rest.opacity * value);
    }
}

} // namespace vortland
