/*
 * A figure with named parts is baked into a skeleton file and a texture file, which are then
 * compared with hand-worked values. Both tests go through bakeCrab(), which wraps a view and some
 * animation tracks in the same small figure and returns the baker's mistakes. An empty string
 * therefore means success, and the refusals are checked by a piece of the message.
 */
#include "tests/bake/Workshop.h"

#include <nlohmann/json.hpp>

namespace vortland::bake {
namespace {

using testing::HasSubstr;

class SkeletonTest : public Workshop {
protected:
    // Density 1 keeps pixels and drawing units equal, so the expected anchors can be worked out
    // from the drawing directly. Each call overwrites the same art file, which lets one test bake
    // several figures in turn.
    std::string bakeCrab(const std::string& view, const std::string& tracks = "") const {
        writeArt("icecream/crab.svg", R"(<figure name="crab" size="40 40" origin="centre" density="1"><view>)" + view +
                                          R"(</view><skeleton name="crab"><animation name="pinch" seconds=".1">)" +
                                          tracks + "</animation></skeleton></figure>");
        return bake();
    }
};

TEST_F(SkeletonTest, PartsBecomeBonesAndWhatLiesBetweenThemSlots) {
    ASSERT_EQ(bakeCrab(R"(<g part="body" pivot="2 4">
                            <rect width="4" height="4"/><rect x="4" width="4" height="4"/>
                            <rect part="claw" pivot="10 0" hidden="yes" x="10" width="2" height="2"/>
                            <rect y="-4" width="2" height="2"/>
                          </g>)",
                       "claw show 0:1\nclaw y 0:-3"),
              "");
    // Heights change sign, because y points down in the drawing and up in the skeleton. The claw's
    // bone is relative to its parent: 10 - 2 = 8 across and 4 - 0 = 4 up. The first two rectangles
    // merge into one picture of 8 by 4, or 10 by 6 with its margin, so the pivot (2, 4) lies at
    // 3/10 and, from below, 1/6. The claw is drawn between the body's pieces, which is why the
    // body needs two slots.
    EXPECT_EQ(nlohmann::json::parse(baked("layoutdata/crab_ske.json")), nlohmann::json::parse(R"({
        "armature": "Armature",
        "bones": [{"x": 0, "y": 0, "order": 0}, {"parent": 0, "x": 2, "y": -4, "order": 1},
                  {"parent": 1, "x": 8, "y": 4, "order": 3}],
        "slots": [
            {"name": "body", "bone": 1, "order": 2, "display": 0,
             "displays": [{"region": "body 0", "anchorX": 0.3, "anchorY": 0.1667}]},
            {"name": "claw", "bone": 2, "order": 4, "display": -1,
             "displays": [{"region": "claw 1", "anchorX": 0.25, "anchorY": 0.75}]},
            {"name": "body", "bone": 1, "order": 5, "display": 0,
             "displays": [{"region": "body 2", "anchorX": 0.75, "anchorY": -1.25}]}],
        "animations": [{"name": "pinch", "seconds": 0.1,
                        "bones": [{"bone": 2, "channel": "y", "keys": [[0, 3], [0.1, 3]]}],
                        "slots": [{"slot": 1, "keys": [[0, 0], [0.1, 0]]}]}]})"));
    EXPECT_EQ(nlohmann::json::parse(baked("layoutdata/crab_tex.json"))["regions"].size(), 3);
}

TEST_F(SkeletonTest, RefusesWhatItCouldNotMoveFaithfully) {
    const std::string claw = R"(<rect part="claw" width="2" height="2"/>)";
    // The raw string has its own delimiter because the text contains a bracket followed by a
    // quote, which would end a plain one.
    EXPECT_THAT(bakeCrab(R"svg(<g transform="scale(2)">)svg" + claw + "</g>"), HasSubstr("'claw' stands inside"));
    EXPECT_THAT(bakeCrab(claw, "leg rotate 0:5"), HasSubstr("no part 'leg'"));
    // The figure is 40 wide around its centre, so x 99 lies outside it.
    EXPECT_THAT(bakeCrab(R"(<rect part="claw" x="99" width="2" height="2"/>)"), HasSubstr("shows nothing"));
    EXPECT_THAT(bakeCrab(""), HasSubstr("shows nothing"));
}

} // namespace
} // namespace vortland::bake
