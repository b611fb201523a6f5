/*
 * Draws the road as one sprite for each segment, all hidden at first. init then shows those that
 * MapProgress counts as built and prepares the growing animations. Later buildRoadAnimation plays
 * one of these on the segment's own sprite.
 */
#include "Classes/ui/worldmap/Road.h"

#include "Classes/ui/worldmap/MapProgress.h"
#include "engine/core/Text.h"
#include "engine/motion/Actions.h"

#include <array>

namespace vortland {
namespace {

// A segment's frames. `pattern` takes a frame number, finalFrame is the still of the whole
// segment, and the reveal plays frames 1 to revealFrames, each for frameTime seconds.
struct RoadSegment {
    const char* pattern;
    int finalFrame;
    int revealFrames;
    float frameTime;
};

// clang-format off
constexpr auto kSegments = std::to_array<RoadSegment>({
    {"mapRoad_1to1_5_00%02d.png",    9,   7, 0.1f},
    {"mapRoad_1_5_to2_00%02d.png",  13,  13, 0.1f},
    {"mapRoad_2to3_00%02d.png",     12,  12, 0.1f},
    {"mapRoad_3to4_00%02d.png",     21,  21, 0.07f},
    {"mapRoad_4to5_0%03d.png",     141, 141, 0.01f},
    {"mapRoad_5to6_00%02d.png",     25,  25, 0.07f},
    {"mapRoad_6to7_00%02d.png",     25,  25, 0.07f},
    {"mapRoad_7to8_00%02d.png",     22,  22, 0.07f},
    {"mapRoad_8to9_00%02d.png",     22,  22, 0.1f},
    {"mapRoad_9to10_00%02d.png",    10,  10, 0.1f},
    {"mapRoad_10to11_00%02d.png",   13,  13, 0.07f},
    {"mapRoad_11to12_00%02d.png",   10,  10, 0.1f},
    {"mapRoad_12to13_00%02d.png",    7,   7, 0.1f},
    {"mapRoad_13to14_00%02d.png",   10,   0, 0},
});
// clang-format on

} // namespace

void Road::init() {
    for (const RoadSegment& segment : kSegments) {
        // One sprite for each entry, in order, so a segment's number is its index in segments_.
        // The first gets mapRoad_1to1_5_0009.png.
        segments_.push_back(add(Sprite::fromFrame(filledIn(segment.pattern, segment.finalFrame))));
        segments_.back()->setVisible(false);
    }
    setRoadReady();
    initRoadAnimation();
}

void Road::setRoadReady() {
    const int ready = MapProgress::read().newestFlag;
    // Flags 0 to 3 are joined by segments 0 to 2, so the newest flag's number is also the count of
    // segments to show.
    for (int segment = 0; segment < ready; ++segment) segments_[segment]->setVisible(true);
}

void Road::initRoadAnimation() {
    for (const RoadSegment& kind : kSegments) {
        // Skipping an entry keeps reveals_ in step with segments_ just because it is the last one.
        // A gap earlier on would shift those after it.
        if (kind.revealFrames == 0) continue;
        reveals_.emplace_back(
            Animation::create(assets().numberedFrames(kind.pattern, 1, kind.revealFrames), kind.frameTime));
    }
}

void Road::buildRoadAnimation(int segment) {
    // The sprite is still hidden from init, so it must be shown before its frames can be seen.
    segments_[segment]->run(sequence(show(), animate(reveals_[segment].get())));
}

} // namespace vortland
