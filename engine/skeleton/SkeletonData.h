#pragma once

#include "engine/core/Result.h"

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vortland {

/// A value over time: keys in rising order of time, at least one.
struct KeyedValue {
    struct Key {
        float seconds = 0;
        float value = 0;
    };
    std::vector<Key> keys;

    /// Straight between keys, level before the first and after the last.
    float blendedAt(float seconds) const;
    /// The value of the latest key that has been reached, or of the first.
    float steppedAt(float seconds) const;
};

/// A bone's departure from its rest: points, clockwise degrees and factors, in the order of `kBoneChannels`.
using BonePose = std::array<float, 6>;
constexpr std::array<std::string_view, 6> kBoneChannels{"x", "y", "rotate", "scaleX", "scaleY", "opacity"};
constexpr BonePose kRestPose{0, 0, 0, 1, 1, 1};

/// What a "_ske.json" file holds. Every index in it has been checked; lengths are points, with y up.
struct SkeletonData {
    static constexpr int kNoDisplay = -1;

    struct Bone {
        /// An earlier bone; the armature itself carries a bone without one.
        std::optional<std::size_t> parent;
        float x = 0, y = 0;
        /// Bones and slots on one bone are drawn in rising order.
        int order = 0;
    };
    struct Display {
        std::string region;
        /// The point of the picture that lies on the bone, in fractions of its size.
        float anchorX = 0, anchorY = 0;
    };
    struct Slot {
        std::string name;
        std::size_t bone = 0;
        int order = 0;
        std::vector<Display> displays;
        int restDisplay = 0;
    };
    struct BoneTrack {
        std::size_t bone = 0;
        std::size_t channel = 0;
        KeyedValue track;
    };
    struct SlotTrack {
        std::size_t slot = 0;
        /// Its values are display indices, or `kNoDisplay`.
        KeyedValue track;
    };
    struct Animation {
        float seconds = 0;
        std::vector<BoneTrack> bones;
        std::vector<SlotTrack> slots;
    };

    std::string armature;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Animation, std::less<>> animations;
};

/// What a "_tex.json" file holds: named regions of one picture, in points from its top-left corner.
struct AtlasData {
    struct Region {
        float x = 0, y = 0, width = 0, height = 0;
    };
    /// A file beside the atlas file.
    std::string picture;
    std::map<std::string, Region, std::less<>> regions;
};

/// Both readers are safe on any text.
Result<SkeletonData> readSkeleton(std::string_view text);
Result<AtlasData> readAtlas(std::string_view text);

} // namespace vortland
