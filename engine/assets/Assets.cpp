/*
 * Keeps frames, pictures and animations in maps that own a reference to each, and hands out plain
 * pointers. Sheets put all their frames into one shared map, while a picture is read when it is
 * first asked for. Calls that must give a result look in their map, then report the name and
 * return an empty object that is not stored, so something added later under that name is still
 * found.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Files.h"
#include "engine/assets/Sheet.h"
#include "engine/core/Log.h"

namespace vortland {
namespace {

template <class T>
T* lookUp(const NameMap<Ref<T>>& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : found->second.get();
}

Result<Texture*> loadTexture(std::string_view path) {
    const auto file = files().find(path);
    if (!file) return Fault{"no such picture"};
    if (!path.starts_with('/')) return Texture::fromPng(*file);
    // A file outside the package may change or go, so it is read at once.
    Result<Image> image = readPng(*file);
    if (!image) return image.fault();
    return Texture::fromImage(std::move(*image));
}

} // namespace

void Assets::loadSheet(std::string_view fileName) {
    // The name is noted before the sheet is read, so a sheet that failed is not tried again.
    if (!sheets_.emplace(fileName).second) return;
    if (const Outcome added = addSheet(fileName); !added) reportOnce(fileName, added.reason());
}

Outcome Assets::addSheet(std::string_view fileName) {
    const auto file = files().find(fileName);
    if (!file) return Fault{"no such sheet"};
    const Result<std::string> xml = readFile(*file);
    if (!xml) return xml.fault();
    const auto pages = parseSheet(*xml);
    if (!pages) return pages.fault();

    for (const SheetPage& page : *pages) {
        const Result<Texture*> texture = Texture::fromPng(file->parent_path() / page.picture);
        // Frames of the pages before a failed one stay known.
        if (!texture) return Fault{page.picture + ": " + texture.reason()};
        // A frame name that is already known now leads to the newer sheet's frame.
        for (const SheetFrame& frame : page.frames) frames_[frame.name] = frame.on(**texture);
    }
    return Done{};
}

SpriteFrame* Assets::frame(std::string_view name) {
    if (SpriteFrame* found = findFrame(name)) return found;
    reportOnce(name, "no such frame");
    return SpriteFrame::of(nullptr, std::string(name));
}

SpriteFrame* Assets::findFrame(std::string_view name) const {
    return lookUp(frames_, name);
}

Animation::Frames Assets::numberedFrames(const char* pattern, int first, int last) const {
    Animation::Frames frames;
    const int step = first <= last ? 1 : -1;
    // Stops one step past `last`, so both ends are included in either direction: from 3 to 1 the
    // step is -1 and the numbers are 3, 2 and 1, ending at 0.
    for (int number = first; number != last + step; number += step) {
        if (SpriteFrame* found = findFrame(filledIn(pattern, number))) frames.emplace_back(found);
    }
    return frames;
}

SpriteFrame* Assets::picture(std::string_view path) {
    if (SpriteFrame* known = lookUp(pictures_, path)) return known;
    const Result<Texture*> texture = loadTexture(path);
    // A failure is not remembered, so unlike a sheet, a picture is looked for again on the next
    // call.
    if (!texture) {
        reportOnce(path, texture.reason());
        return SpriteFrame::of(nullptr, std::string(path));
    }
    return pictures_[std::string(path)] = SpriteFrame::of(*texture, std::string(path));
}

void Assets::forgetPicture(std::string_view path) {
    pictures_.erase(std::string(path));
}

void Assets::forgetUnusedPictures() {
    // A count of 1 is this map's own reference, so no one else holds the frame. A plain pointer
    // does not count; whoever keeps a picture across this call needs a Ref.
    std::erase_if(pictures_, [](const auto& entry) { return entry.second->references() == 1; });
}

void Assets::addAnimation(std::string name, Animation* animation) {
    animations_[std::move(name)] = animation;
}

void Assets::removeAnimation(std::string_view name) {
    animations_.erase(std::string(name));
}

Animation* Assets::animation(std::string_view name) {
    Animation* found = findAnimation(name);
    // An animation without frames is reported but still returned as it is; only a missing one is
    // replaced.
    if (!found || found->frames().empty())
        reportOnce(name, found ? "the animation has no frames" : "no such animation");
    return found ? found : Animation::create({}, 0);
}

Animation* Assets::findAnimation(std::string_view name) const {
    return lookUp(animations_, name);
}

void Assets::reportOnce(std::string_view name, std::string_view reason) {
    // Sheets, frames, pictures and animations share this set, so a name reported as one kind stays
    // silent as another.
    if (reported_.emplace(name).second) logProblem("{}: {}", name, reason);
}

} // namespace vortland
