/*
 * Exports figures as skeletons: a JSON file with bones, slots and animations, and an atlas of the
 * parts as a picture with its own JSON. planSkeletons() gathers the skeleton elements and builds
 * their jobs in parallel. skeletonJob() cuts and renders the figure and writes the skeleton's text
 * at once, and leaves packing and encoding to the job's function. Pieces, cutouts and slots share
 * one index throughout, and regions and slots are tied together by the cutout's name.
 */
#include "tools/bake/skeleton/Skeletons.h"

#include "tools/bake/core/PropertyList.h"
#include "tools/bake/sheets/Packing.h"
#include "tools/bake/sheets/Sheet.h"
#include "tools/bake/skeleton/Rig.h"

#include <algorithm>
#include <cmath>

namespace vortland::bake {
namespace {

constexpr double kKeysPerSecond = 30;
constexpr int kBorder = 1;

// The member pointer lets animationOf() read all channels in one loop.
struct ExportedChannel {
    const char* name;
    double PartPose::*field;
    double sign; ///< The engine's y points up.
};
constexpr ExportedChannel kChannels[] = {{"x", &PartPose::x, 1},           {"y", &PartPose::y, -1},
                                         {"rotate", &PartPose::rotate, 1}, {"scaleX", &PartPose::scaleX, 1},
                                         {"scaleY", &PartPose::scaleY, 1}, {"opacity", &PartPose::opacity, 1}};

// Four decimals, so that tiny errors of calculation do not make a level stretch look uneven in
// keysOf().
double rounded(double value) {
    return std::round(value * 1e4) / 1e4;
}

// A part that the pose does not mention gets a default PartPose, which is its rest.
PartPose poseOf(const Rig::Bone& bone, const Pose& pose) {
    const auto found = pose.find(bone.part);
    return found == pose.end() ? PartPose{} : found->second;
}

/// 0 if a piece on this bone shows, and -1 if the bone or one that carries it is hidden.
int displayOf(const Rig& rig, std::optional<size_t> index, const Pose& pose) {
    // Climbs to the root, so one hidden carrier is enough. A pose's `show` outweighs the bone's
    // own `hidden`, but not that of a bone further up.
    for (; index; index = rig.bones[*index].parent) {
        const Rig::Bone& bone = rig.bones[*index];
        if (!poseOf(bone, pose).show.value_or(!bone.hidden)) return -1;
    }
    return 0;
}

/// Keys for a value over evenly spaced poses, less those inside a level stretch. None if it never leaves its rest.
Json keysOf(const std::vector<Pose>& poses, double seconds, const std::function<double(const Pose&)>& valueIn) {
    std::vector<double> values;
    values.reserve(poses.size());
    for (const Pose& pose : poses) values.push_back(rounded(valueIn(pose)));
    Json keys = Json::array();
    // The empty pose gives the rest value. A value that is constant but differs from it still gets
    // its first and last keys.
    if (std::ranges::count(values, valueIn({})) == std::ssize(values)) return keys;
    const size_t last = values.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        // Over one second, the values 0, 0, 0, 5, 5 lose only the second: the keys are 0 at 0, 0
        // at 0.5, 5 at 0.75 and 5 at 1. Both ends of a level stretch must stay, or the value would
        // drift between its neighbours.
        const bool isLevel = i > 0 && i < last && values[i - 1] == values[i] && values[i] == values[i + 1];
        if (!isLevel)
            keys.push_back({rounded(seconds * static_cast<double>(i) / static_cast<double>(last)), values[i]});
    }
    return keys;
}

Json animationOf(const Element& element, const Clip& clip, const Rig& rig) {
    const double seconds = element.number("seconds");
    if (seconds <= 0) throw Mistake(element.where(), "an animation must last longer than 0 seconds");
    // Only the clip's own tracks are checked. Any other name in a pose has no effect, because
    // poses are looked up by the rig's parts.
    for (const Track& track : clip.ownTracks()) {
        if (std::ranges::count(rig.bones, track.part, &Rig::Bone::part) == 0) {
            throw Mistake(track.where, "the figure has no part '{}'", track.part);
        }
    }
    std::vector<Pose> poses;
    // Rounded up, so there are at least two poses, which keysOf() needs to divide by the last
    // index, and the last falls exactly on the end. 0.25 seconds make 7.5, so 8 steps and 9 poses.
    const double steps = std::ceil(seconds * kKeysPerSecond);
    for (int step = 0; step <= steps; ++step) poses.push_back(clip.poseAt(step / steps));

    Json bones = Json::array(), slots = Json::array();
    for (size_t i = 0; i < rig.bones.size(); ++i) {
        for (const ExportedChannel& channel : kChannels) {
            const Json keys = keysOf(poses, seconds, [&](const Pose& pose) {
                return poseOf(rig.bones[i], pose).*channel.field * channel.sign;
            });
            if (!keys.empty()) bones.push_back({{"bone", i}, {"channel", channel.name}, {"keys", keys}});
        }
    }
    for (size_t i = 0; i < rig.pieces.size(); ++i) {
        // Each piece gets the visibility of its whole chain of bones, so hiding a carrier gives
        // keys to the pieces on the bones below it as well.
        const Json keys =
            keysOf(poses, seconds, [&](const Pose& pose) { return displayOf(rig, rig.pieces[i].bone, pose); });
        if (!keys.empty()) slots.push_back({{"slot", i}, {"keys", keys}});
    }
    return {{"name", element.text("name")}, {"seconds", seconds}, {"bones", bones}, {"slots", slots}};
}

Json bonesOf(const Rig& rig) {
    Json bones = Json::array();
    for (const Rig::Bone& bone : rig.bones) {
        // The first bone has no parent and is measured against itself, which gives 0, 0. The
        // others are relative to their parent with y turned up: a pivot at 30 under a parent's at
        // 10 gives -20.
        const Rig::Bone& parent = rig.bones[bone.parent.value_or(0)];
        bones.push_back(
            {{"x", bone.pivotX - parent.pivotX}, {"y", parent.pivotY - bone.pivotY}, {"order", bone.order}});
        if (bone.parent) bones.back()["parent"] = *bone.parent;
    }
    return bones;
}

Json slotOf(const Figure& figure, const Rig& rig, const Rig::Piece& piece, const Cutout& cutout) {
    const Rig::Bone& bone = rig.bones[piece.bone];
    // Where the bone's pivot lies in the trimmed picture, as a share of its size; it may fall
    // outside 0 to 1. With origin 10, pivot 20, density 2, area.x 40 and width 50, it is (60 - 40)
    // / 50 = 0.4. The division relies on cutoutsOf() having refused empty cutouts.
    const double fromLeft = ((figure.originX + bone.pivotX) * figure.density - cutout.area.x) / cutout.area.width;
    const double fromTop = ((figure.originY + bone.pivotY) * figure.density - cutout.area.y) / cutout.area.height;
    const Json display = {{"region", cutout.name}, {"anchorX", rounded(fromLeft)}, {"anchorY", rounded(1 - fromTop)}};
    return {{"name", bone.part},
            {"bone", piece.bone},
            {"order", piece.order},
            {"display", displayOf(rig, piece.bone, {})},
            {"displays", Json::array({display})}};
}

std::vector<Cutout> cutoutsOf(const Figure& figure, const Rig& rig, const Location& where, const Cache& cache) {
    std::vector<Cutout> cutouts;
    for (const Rig::Piece& piece : rig.pieces) {
        const std::string& part = rig.bones[piece.bone].part;
        // Moves the view so that its origin lies at the right spot in the figure's box.
        const std::string svg =
            fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", figure.originX, figure.originY, piece.svg);
        // The running number keeps names apart when one part has several pieces.
        cutouts.emplace_back(fmt::format("{} {}", part, cutouts.size()),
                             Artwork{where, svg, figure.width, figure.height, figure.density}, 0, cache);
        if (cutouts.back().area.width == 0)
            throw Mistake(where, "the part '{}' shows nothing in the figure's box", part);
    }
    return cutouts;
}

Outputs atlasOf(const std::string& path, const std::vector<Cutout>& cutouts) {
    std::vector<Cell> cells;
    cells.reserve(cutouts.size());
    for (const Cutout& cutout : cutouts) {
        // The id is the size before the cell is added, and so the cutout's index.
        cells.push_back({cells.size(), {0, 0, cutout.area.width + 2 * kBorder, cutout.area.height + 2 * kBorder}});
    }
    const std::vector<Page> pages = pack({cells});
    // The atlas describes a single picture, so a second page cannot be used. There must be at
    // least one cutout, here and for the density below.
    if (pages.size() > 1) throw Mistake(cutouts[0].where, "the parts need more than one page; lower the density");

    const double density = cutouts[0].density;
    Bitmap bitmap(pages[0].width, pages[0].height);
    Json regions = Json::array();
    for (const Cell& cell : pages[0].cells) {
        const Cutout& cutout = cutouts[cell.id];
        const int x = cell.area.x + kBorder, y = cell.area.y + kBorder;
        bitmap.pasteExtruded(cutout.bitmap(), x, y);
        // Regions are given in points and leave out the border, so sampling at their edges meets
        // the repeated pixels.
        regions.push_back({{"name", cutout.name},
                           {"x", x / density},
                           {"y", y / density},
                           {"width", cutout.area.width / density},
                           {"height", cutout.area.height / density}});
    }
    const std::filesystem::path picture = path + "_tex.png";
    const Json atlas = {{"picture", picture.filename().string()}, {"regions", regions}};
    return {{picture.string(), encodePng(bitmap, density)}, {path + "_tex.json", atlas.dump()}};
}

Job skeletonJob(const Catalogue& catalogue, const Figure& figure, const Element& element, const Cache& cache) {
    const Location where = element.where();
    const Rig rig = cutIntoParts(drawMarked(catalogue, figure, figure.viewFor(element)), where);
    std::vector<Cutout> cutouts = cutoutsOf(figure, rig, where, cache);

    Json slots = Json::array(), animations = Json::array();
    for (size_t i = 0; i < cutouts.size(); ++i) slots.push_back(slotOf(figure, rig, rig.pieces[i], cutouts[i]));
    forEachItem(element, figure.file->templates, [&](const Element& child) {
        if (!child.is("animation")) throw Mistake(child.where(), "a skeleton holds only animations");
        animations.push_back(animationOf(child, Clip(child, catalogue.motions(), figure.file->templates), rig));
    });
    std::string skeleton =
        Json{{"armature", "Armature"}, {"bones", bonesOf(rig)}, {"slots", slots}, {"animations", animations}}.dump();

    std::string path = figure.file->source().packageFolder() + element.text("name");
    Job job{where, "skeleton", path + skeleton};
    // The skeleton's text says nothing of the pixels, so a change of colour alone would go
    // unnoticed without the digests. This has to come before the cutouts are moved into the
    // function.
    for (const Cutout& cutout : cutouts) job.recipe += cutout.digest;
    // The function owns all that it uses, and does not depend on the figure or the catalogue when
    // it runs.
    job.make = [path = std::move(path), skeleton = std::move(skeleton), cutouts = std::move(cutouts)] {
        Outputs outputs = atlasOf(path, cutouts);
        outputs.push_back({path + "_ske.json", skeleton});
        return outputs;
    };
    return job;
}

} // namespace

void planSkeletons(Bakery& bakery, const Catalogue& catalogue) {
    // Collected first, because the parallel step needs a count and an index. The pointers lead
    // into the catalogue, which must not change until that step is over.
    std::vector<std::pair<const Figure*, const Element*>> skeletons;
    for (const ArtFile& file : catalogue.files()) {
        if (!file.source().wanted || file.source().packageFolder().empty()) continue;
        for (const Figure& figure : file.figures) {
            for (const Element& extra : figure.extras) {
                if (extra.is("skeleton")) skeletons.emplace_back(&figure, &extra);
            }
        }
    }
    bakery.inParallel("Rigging", skeletons.size(), [&](size_t i) {
        bakery.add(skeletonJob(catalogue, *skeletons[i].first, *skeletons[i].second, bakery.cache()));
    });
}

} // namespace vortland::bake
