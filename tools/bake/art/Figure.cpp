/*
 * Builds a Figure from its element in a fixed order: views, then frames, then the box. Frames look
 * up their view by name, so the views must be complete first, and readBox() needs to know whether
 * there are frames. For a figure with clips, addFrames() spreads each clip's frame numbers over
 * its poses, and the clips share one set of taken numbers, so the first to claim a number keeps
 * it.
 */
#include "tools/bake/art/Figure.h"

#include "tools/bake/art/Catalogue.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cmath>

namespace vortland::bake {
namespace {

// Applies when neither the element nor the root of its file gives a density.
constexpr double kUsualDensity = 2;

/// "1-22", "5", or several of those.
std::vector<int> frameNumbers(const Element& clip) {
    std::vector<int> numbers;
    for (const std::string& range : split(clip.text("frames"), " ,")) {
        const size_t dash = range.find('-');
        const auto first = parseNumber(range.substr(0, dash));
        const auto last = dash == range.npos ? first : parseNumber(range.substr(dash + 1));
        if (!first || !last) throw Mistake(clip.where(), "'{}' is not a range of frames like 1-22", range);
        const int count = static_cast<int>(std::abs(*last - *first)) + 1;
        // A range may run backwards: 5-3 has a count of 3 and gives 5, 4, 3.
        for (int i = 0; i < count; ++i) numbers.push_back(static_cast<int>(*first) + (*last < *first ? -i : i));
    }
    return numbers;
}

std::string frameName(const Element& figure, int number) {
    // A figure keeps its name pattern in "frames"; for a picture that attribute holds the numbers,
    // so the pattern is its name. With walk_%04d.png, number 7 gives walk_0007.png.
    const std::string pattern = figure.text(figure.is("figure") ? "frames" : "name");
    try {
        return fmt::sprintf(pattern, number);
    } catch (const fmt::format_error&) {
        throw Mistake(figure.where(), "'{}' is not a pattern like walk_%04d.png", pattern);
    }
}

void addFrames(Figure& figure, const Element& element, const Clip& clip, std::set<int>& taken) {
    const std::vector<int> numbers = frameNumbers(element);
    const int count = static_cast<int>(numbers.size());
    // The inner maximum keeps the upper bound from falling below the lower one when there are no
    // numbers.
    const int poses = std::clamp(static_cast<int>(element.number("poses", count)), 1, std::max(1, count));
    // A loop stops one step short of time 1, where it would repeat its start; other clips end
    // exactly on 1. Three poses fall at 0, 1/3 and 2/3 in a loop, and at 0, 0.5 and 1 otherwise.
    const int steps = clip.loops() ? poses : std::max(1, poses - 1);
    for (int i = 0; i < count; ++i) {
        // A number that is already taken is passed over but still counts in i, so the timing of
        // the clip's other frames does not shift.
        if (!taken.insert(numbers[i]).second) continue;
        const int pose = i * poses / count;
        const double time = static_cast<double>(pose) / steps;
        figure.frames.push_back({.name = frameName(figure.element, numbers[i]),
                                 .view = figure.viewFor(element),
                                 .clip = element.is("clip") ? std::optional(element) : std::nullopt,
                                 .time = time,
                                 .number = numbers[(pose * count + poses - 1) / poses],
                                 .pose = clip.poseAt(time)});
    }
}

void readViewsAndClips(Figure& figure, const Motions& motions) {
    std::vector<Element> clips;
    // All children are sorted before any clip is read, so a clip may stand before the view that it
    // names.
    forEachItem(figure.element, figure.file->templates, [&](const Element& child) {
        (child.is("view") ? figure.views : child.is("clip") ? clips : figure.extras).push_back(child);
    });
    if (figure.views.empty()) throw Mistake(figure.element.where(), "a figure needs a <view>");
    std::set<int> taken;
    for (const Element& element : clips) {
        const Clip clip(element, motions, figure.file->templates);
        // Tracks are collected even from a clip without frames.
        figure.ownTracks.insert(figure.ownTracks.end(), clip.ownTracks().begin(), clip.ownTracks().end());
        if (element.has("frames")) addFrames(figure, element, clip, taken);
    }
}

void readPicture(Figure& figure) {
    const Element& picture = figure.element;
    figure.views.push_back(picture);
    if (std::set<int> taken; picture.has("frames")) {
        addFrames(figure, picture, Clip(picture.flag("loop")), taken);
    } else {
        figure.frames.push_back({.name = picture.text("name")});
    }
}

void readBox(Figure& figure) {
    const Element& element = figure.element;
    // Without frames the size is optional, and the box and origin stay at 0. With frames,
    // numbers() throws if it is missing.
    if (figure.frames.empty() && !element.has("size")) return;
    const std::vector<double> size = element.numbers("size", 2);
    figure.width = size[0];
    figure.height = size[1];
    if (figure.width <= 0 || figure.height <= 0 || figure.density <= 0) {
        throw Mistake(element.where(), "the size and the density must be above 0");
    }
    figure.bleed = element.number("bleed", 0);
    if (figure.bleed < 0 || (figure.bleed > 0 && figure.sheet.empty())) {
        throw Mistake(element.where(), "a bleed cannot be negative, and only the frames of a sheet can have one");
    }
    if (!element.has("origin")) return;
    const std::vector<double> origin =
        element.text("origin") == "centre" ? std::vector{size[0] / 2, size[1] / 2} : element.numbers("origin", 2);
    figure.originX = origin[0];
    figure.originY = origin[1];
}

} // namespace

// Without a "view" attribute the answer is 0, the first view. If several views share a name, the
// first of them is found.
size_t Figure::viewFor(const Element& user) const {
    if (!user.has("view")) return 0;
    const std::string name = user.text("view");
    for (size_t i = 0; i < views.size(); ++i) {
        if (views[i].text("name", "") == name) return i;
    }
    throw Mistake(user.where(), "the figure has no view '{}'", name);
}

Figure readFigure(const Element& element, const ArtFile& file, const Motions& motions) {
    Element root = file.document->root();
    // Lets the root's own sheet and density, which serve as fallbacks, use the names that are in
    // scope at the element.
    root.scope = element.scope;
    Figure figure{.file = &file,
                  .element = element,
                  .sheet = element.text("sheet", root.text("sheet", "")),
                  .density = element.number("density", root.number("density", kUsualDensity))};
    if (element.is("figure")) {
        readViewsAndClips(figure, motions);
    } else {
        readPicture(figure);
    }
    readBox(figure);
    return figure;
}

} // namespace vortland::bake
