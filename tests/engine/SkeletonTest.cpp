/*
 * Writes a small skeleton, atlas and picture to disk, loads them as an armature on a stage, and
 * checks where its hand is as time is advanced. The expected places are worked out from the JSON
 * below, in which bone 0 turns 90 degrees in a second. The last test needs no stage: it feeds the
 * readers texts with one piece altered and expects a matching reason.
 */
#include "engine/assets/Files.h"
#include "engine/render/Image.h"
#include "engine/skeleton/Armature.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

namespace vortland {
namespace {

using testing::HasSubstr;

/// An arm 10 to the right of the root, with a hand 20 further on that holds a ball while it waves.
const std::string kSkeleton = R"({"armature": "Armature",
    "bones": [{"x": 10, "y": 0, "order": 0}, {"parent": 0, "x": 20, "y": 0, "order": 1}],
    "slots": [{"name": "hand", "bone": 1, "order": 0, "display": -1,
               "displays": [{"region": "ball", "anchorX": 0.5, "anchorY": 0.5}]}],
    "animations": [
        {"name": "wave", "seconds": 1, "bones": [{"bone": 0, "channel": "rotate", "keys": [[0, 0], [1, 90]]}],
         "slots": [{"slot": 0, "keys": [[0, 0], [0.9, -1]]}]},
        {"name": "rest", "seconds": 1, "bones": [], "slots": []}]})";
const std::string kAtlas =
    R"({"picture": "arm.png", "regions": [{"name": "ball", "x": 0, "y": 0, "width": 4, "height": 4}]})";

// Changes the first occurrence only. The piece must be present: when find gives npos, replace
// throws std::out_of_range, so a case that no longer matches the JSON cannot pass unnoticed.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

class Skeleton : public testing::Test {
protected:
    Armature* load(const std::string& skeleton = kSkeleton, const std::string& atlas = kAtlas) {
        const std::filesystem::path folder = files().writableFolder();
        EXPECT_TRUE(replaceFile(folder / "arm_ske.json", skeleton));
        EXPECT_TRUE(replaceFile(folder / "arm_tex.json", atlas));
        EXPECT_TRUE(writePng(Image::blank(4, 4), folder / "arm.png"));
        return stage.show(Armature::create(
            Character::load((folder / "arm_ske.json").string(), (folder / "arm_tex.json").string(), "Armature")));
    }

    static float handIsFrom(Armature* arm, Point place) {
        return distance(Stage::centreOf(arm->slot("hand")->display()), place);
    }

    Stage stage;
};

TEST_F(Skeleton, PlaysAsOftenAsAskedThenCompletesOnceAndHoldsItsPose) {
    Armature* arm = load();
    int completions = 0;
    arm->onComplete = [&] { ++completions; };
    arm->play("wave", 2, 0);
    stage.advance(1.5);
    // At 1.5 seconds the second round is half done and bone 0 stands at 45 degrees: x is 10 + 20 *
    // 0.7071 = 24.14 and y is -14.14, since a positive angle turns clockwise.
    EXPECT_LT(handIsFrom(arm, {24.14f, -14.14f}), 0.1f);
    EXPECT_TRUE(arm->slot("hand")->display()->isVisible());
    EXPECT_EQ(completions, 0);

    stage.advance(3);
    EXPECT_LT(handIsFrom(arm, {10, -20}), 0.1f);
    // The key at 0.9 chose display -1, which hides the slot, and the held pose keeps it so.
    EXPECT_FALSE(arm->slot("hand")->display()->isVisible());
    EXPECT_EQ(completions, 1);

    arm->play("wave", Armature::kForever, 0);
    stage.advance(10);
    EXPECT_EQ(completions, 1);
}

TEST_F(Skeleton, CrossFadesFromThePoseThatItWasIn) {
    Armature* arm = load();
    arm->play("wave", 1, 0);
    stage.advance(2);
    arm->play("rest", 1, 0.5f);
    stage.advance(0.25);
    // Half of the 0.5 second fade from the held 90 degrees towards 0 gives 45 degrees again.
    EXPECT_LT(handIsFrom(arm, {24.14f, -14.14f}), 0.1f);
    stage.advance(0.5);
    EXPECT_LT(handIsFrom(arm, {30, 0}), 0.1f);
}

TEST_F(Skeleton, APinnedSlotKeepsThePictureThatItIsGiven) {
    Armature* arm = load();
    Armature::Slot* hand = arm->slot("hand");
    hand->pin(0);
    hand->display()->setFrame(SpriteFrame::of(nullptr, "other"));
    arm->play("wave", 1, 0);
    stage.advance(2);
    // Unpinned, the hand would be hidden by now through the key at 0.9.
    EXPECT_TRUE(hand->display()->isVisible());
    EXPECT_EQ(hand->display()->frameName(), "other");
    EXPECT_EQ(arm->slot("foot"), nullptr);
}

TEST_F(Skeleton, ABrokenPairIsReportedOnceAndPlaysNothing) {
    stage.expectProblem("arm_ske.json: its atlas lacks \"ball\"");
    load(kSkeleton, replaced(kAtlas, "ball", "bat"))->play("wave", 1, 0);
    // This load writes a matching atlas under the same paths, yet the hand is still absent: the
    // first outcome is kept for those paths.
    EXPECT_EQ(load()->slot("hand"), nullptr);
}

TEST(SkeletonReader, SaysWhatIsWrong) {
    // Each case breaks one rule, such as a bone that is its own parent, 1e300, which no float can
    // hold, or display 1 in a slot whose only display is 0.
    const struct {
        const char *from, *to, *reason;
    } cases[] = {
        {"{", "[", "not a JSON object"},
        {R"("parent": 0)", R"("parent": 1)", "\"parent\" must be an index"},
        {R"("bone": 1)", R"("bone": 2)", "\"bone\" must be an index"},
        {R"("slot": 0)", R"("slot": -1)", "\"slot\" must be an index"},
        {R"("x": 10)", R"("x": 1e300)", "\"x\" must be a number"},
        {R"("seconds": 1)", R"("seconds": 0)", "no length"},
        {"rotate", "wobble", "unknown channel"},
        {"[[0, 0], [1, 90]]", "[]", "no keys"},
        {"[[0, 0], [1, 90]]", "[[1, 0], [0, 90]]", "out of order"},
        {"[[0, 0], [1, 90]]", "[[0]]", "a time and a value"},
        {"[0.9, -1]", "[0.9, 1]", "lacks a display"},
    };
    for (const auto& [from, to, reason] : cases) {
        EXPECT_THAT(readSkeleton(replaced(kSkeleton, from, to)).reason(), HasSubstr(reason)) << to;
    }
    EXPECT_THAT(readAtlas(replaced(kAtlas, "arm.png", "../arm.png")).reason(), HasSubstr("beside"));
}

} // namespace
} // namespace vortland
