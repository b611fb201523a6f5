/*
 * Loads a skeleton file and its atlas into one Character and keeps it for later calls. The atlas
 * is read first, because the skeleton's displays are checked against its regions. Faults are
 * passed up as results until loadCharacter() logs the one it meets and returns an empty character.
 */
#include "engine/skeleton/Character.h"

#include "engine/Engine.h"
#include "engine/assets/Files.h"
#include "engine/core/Log.h"

namespace vortland {
namespace {

using Frames = NameMap<Ref<SpriteFrame>>;

struct LoadedCharacters {
    NameMap<std::shared_ptr<const Character>> bySkeletonFile;
};

SpriteFrame* frameOf(Texture* texture, const std::string& name, const AtlasData::Region& region) {
    SpriteFrame* frame = SpriteFrame::of(texture, name);
    const Size whole = texture->size();
    frame->size = {region.width, region.height};
    frame->box = {{}, frame->size};
    // The region starts at its lower edge and has a negative height, since the atlas counts y
    // downwards: y 10 and height 20 in a picture 100 high start at 0.3 and run to 0.1. The atlas
    // must use the same units as the texture's size.
    frame->region = {{region.x / whole.width, (region.y + region.height) / whole.height},
                     {region.width / whole.width, -region.height / whole.height}};
    return frame;
}

Result<Frames> loadFrames(std::string_view atlasFile) {
    const Result<std::string> text = files().read(atlasFile);
    if (!text) return text.fault();
    const Result<AtlasData> atlas = readAtlas(*text);
    if (!atlas) return atlas.fault();
    // The picture is taken from the folder in which the atlas itself was found.
    const Result<Texture*> texture = Texture::fromPng(files().find(atlasFile)->replace_filename(atlas->picture));
    if (!texture) return Fault{atlas->picture + ": " + texture.reason()};
    Frames frames;
    for (const auto& [name, region] : atlas->regions) frames[name] = frameOf(*texture, name, region);
    return frames;
}

Result<SkeletonData> loadSkeleton(std::string_view skeletonFile, std::string_view armature, const Frames& frames) {
    const Result<std::string> text = files().read(skeletonFile);
    if (!text) return text.fault();
    Result<SkeletonData> skeleton = readSkeleton(*text);
    if (!skeleton) return skeleton;
    if (skeleton->armature != armature) return Fault{fmt::format("no armature \"{}\"", armature)};
    for (const SkeletonData::Slot& slot : skeleton->slots) {
        for (const SkeletonData::Display& display : slot.displays) {
            // Armature looks regions up with at(), which throws for an unknown name, so a gap has
            // to be found here.
            if (!frames.contains(display.region)) return Fault{fmt::format("its atlas lacks \"{}\"", display.region)};
        }
    }
    return skeleton;
}

Character loadCharacter(std::string_view skeletonFile, std::string_view atlasFile, std::string_view armature) {
    Result<Frames> frames = loadFrames(atlasFile);
    if (!frames) {
        logProblem("{}: {}", atlasFile, frames.reason());
        return {};
    }
    Result<SkeletonData> skeleton = loadSkeleton(skeletonFile, armature, *frames);
    if (!skeleton) {
        logProblem("{}: {}", skeletonFile, skeleton.reason());
        return {};
    }
    return {std::string(skeletonFile), std::move(*skeleton), std::move(*frames)};
}

} // namespace

std::shared_ptr<const Character> Character::load(std::string_view skeletonFile, std::string_view atlasFile,
                                                 std::string_view armature) {
    // The skeleton file alone is the key, so later calls get the first result whatever atlas or
    // armature they name. A failed load is stored as well, and is neither tried nor logged again.
    auto& character = singleton<LoadedCharacters>().bySkeletonFile[std::string(skeletonFile)];
    if (!character) character = std::make_shared<Character>(loadCharacter(skeletonFile, atlasFile, armature));
    return character;
}

} // namespace vortland
