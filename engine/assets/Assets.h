// Pictures, frames and animations by name. What is required but missing is logged once and replaced by an empty
// one, never by null; the find calls are for callers that expect absence.
#pragma once

#include "engine/assets/SpriteFrame.h"
#include "engine/core/Text.h"

#include <unordered_set>

namespace vortland {

class Assets final {
public:
    /// Makes a sheet's frames known. Loading it again costs nothing.
    void loadSheet(std::string_view fileName);
    SpriteFrame* frame(std::string_view name);
    SpriteFrame* findFrame(std::string_view name) const;
    /// The frames `first` to `last` (up or down) of a printf pattern; numbers without a frame are skipped.
    Animation::Frames numberedFrames(const char* pattern, int first, int last) const;

    /// A PNG of the package, or one named by its full path.
    SpriteFrame* picture(std::string_view path);
    /// The next picture() reads the file again.
    void forgetPicture(std::string_view path);
    void forgetUnusedPictures();

    /// Replaces an animation of the same name.
    void addAnimation(std::string name, Animation* animation);
    void removeAnimation(std::string_view name);
    Animation* animation(std::string_view name);
    Animation* findAnimation(std::string_view name) const;

    /// Logs a problem, the first time only for each name.
    void reportOnce(std::string_view name, std::string_view reason);

private:
    Outcome addSheet(std::string_view fileName);

    NameMap<Ref<SpriteFrame>> frames_;
    NameMap<Ref<SpriteFrame>> pictures_;
    NameMap<Ref<Animation>> animations_;
    std::unordered_set<std::string> sheets_;
    std::unordered_set<std::string> reported_;
};

Assets& assets();

} // namespace vortland
