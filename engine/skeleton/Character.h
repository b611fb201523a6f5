#pragma once

#include "engine/assets/SpriteFrame.h"
#include "engine/core/Text.h"
#include "engine/skeleton/SkeletonData.h"

namespace vortland {

/// A skeleton with the pictures of its atlas, shared by all its armatures.
struct Character {
    /// Reads the two files the first time, and keeps the result for as long as the engine. A pair that is missing or
    /// malformed, or lacks the armature, gets one log line and yields a character with no bones.
    static std::shared_ptr<const Character> load(std::string_view skeletonFile, std::string_view atlasFile,
                                                 std::string_view armature);

    std::string file;
    SkeletonData skeleton;
    /// By region; it has every region that the skeleton shows.
    NameMap<Ref<SpriteFrame>> frames;
};

} // namespace vortland
