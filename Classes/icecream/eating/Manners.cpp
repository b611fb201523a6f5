/*
 * Keeps a table of how creatures behave while they are fed, and builds the routines they perform
 * afterwards. The eating scene looks up an entry by name, uses its animations and breath point
 * during the meal, and calls its rejoice function at the end. A routine is an endless sequence put
 * together from a few small actions, which blow particles, bob up and down or cross the screen.
 */
#include "Classes/icecream/eating/Manners.h"

#include "Classes/icecream/Effects.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace vortland {
namespace {

using Dancer = Manners::Dancer;

constexpr const char* kBubblesFile = "particles/lineBubble.plist";
constexpr int kForever = FishNode::kForever;

Action blow(const char* file, Point from) {
    return callWithNode([=](Node& fish) { addBurst(&fish, file, from); });
}

Action blowBubblesOrHearts(Point from) {
    // The coin is tossed inside the callback, so each round of a repeated routine chooses afresh
    // between bubbles and hearts.
    return callWithNode([=](Node& fish) { addBurst(&fish, randomInt(0, 1) == 1 ? kBubblesFile : kHeartsFile, from); });
}

Action blowBubbles(Point from) {
    return sequence(sound(kBubblingSound), blow(kBubblesFile, from));
}

Action bob(float height, float secondsThere, float secondsBack) {
    // There and back by the same amount, so an endless routine does not drift.
    return sequence(moveBy(secondsThere, {0, height}), moveBy(secondsBack, {0, -height}));
}

/// Swims to the middle, does a trick, leaves on the other side and turns round.
Action pass(const Dancer& dancer, float heading, Action trick) {
    // The height is read when the routine is built, so the fish crosses at the level it has at
    // that moment.
    const Point middle{dancer.centre.x, dancer.fish->position().y};
    return sequence(moveTo(2, middle), std::move(trick), moveBy(2, {800 * heading, 0}), dancer.fish->facing(-heading));
}

void swimToAndFro(const Dancer& dancer) {
    FishNode* fish = dancer.fish;
    const Action trick = sequence(blowBubbles(dancer.breath), delay(1));
    // The first pass ends with the fish turned round, which is how the second one needs it to set
    // out.
    fish->run(forever(sequence(fish->playing("you", kForever), fish->speaking(), pass(dancer, FishNode::kLeft, trick),
                               fish->speaking(), pass(dancer, FishNode::kRight, trick))));
}

void laughToAndFro(const Dancer& dancer) {
    FishNode* shark = dancer.fish;
    const auto laugh = [shark](Point bubblesFrom) {
        return sequence(shark->playing("xiao", 1), shark->speaking(), blowBubbles(bubblesFrom), delay(1.7f),
                        shark->playing("newAnimation_1", 1));
    };
    shark->run(
        forever(sequence(shark->playing("newAnimation_1", kForever), pass(dancer, FishNode::kLeft, laugh({-120, 0})),
                         pass(dancer, FishNode::kRight, laugh({-60, 0})))));
}

void riseAndSink(const Dancer& dancer) {
    FishNode* shell = dancer.fish;
    shell->playAction("you", kForever);
    shell->run(forever(sequence(shell->speaking(), bob(200, 2, 2), blowBubblesOrHearts(dancer.breath), delay(2))));
}

void beam(const Dancer& dancer) {
    FishNode* selkara = dancer.fish;
    selkara->run(forever(sequence(selkara->playing("newAnimation_1_smile", 1), selkara->speaking(), bob(30, 2, 0.5f),
                                  selkara->playing("newAnimation_hello_nothing", kForever),
                                  blow(kHeartsFile, dancer.breath), bob(30, 2, 2), delay(1))));
}

void pulseInTheMiddle(const Dancer& dancer) {
    FishNode* jellyfish = dancer.fish;
    const auto dance = [jellyfish] {
        const Action bubbles = blowBubblesOrHearts({-60, 180});
        jellyfish->emptySlot("图层_188");
        jellyfish->playAction("newAnimation_2", kForever);
        jellyfish->run(
            forever(sequence(jellyfish->speaking(), bob(-150, 2, 0.5f), bubbles, bob(100, 2, 2), bubbles, delay(1))));
    };
    jellyfish->playCreatureSound();
    // The dance is built only after the leap, and its bobs are relative, so they swing about the
    // centre.
    jellyfish->run(sequence(leapTo(dancer.centre), call(dance)));
}

constexpr Manners kLittleFish{"", "you", nullptr, {-60, 0}, swimToAndFro};
constexpr Manners kOthers[] = {
    {"turtle", "you", nullptr, {-120, 0}, swimToAndFro},
    {"shark", "newAnimation_1", nullptr, {}, laughToAndFro},
    {"shell", "newAnimation_1", "you", {}, riseAndSink},
    {"selkara", "newAnimation_hello_nothing", "newAnimation_hello_eat", {-60, 230}, beam},
    {"jelly_fish", "you", nullptr, {}, pulseInTheMiddle},
};

} // namespace

// A name that is not in the table gets the manners of the little fish, so callers need no check.
// The result refers to a constant and can be kept.
const Manners& mannersOf(std::string_view creature) {
    const Manners* found = std::ranges::find(kOthers, creature, &Manners::creature);
    return found == std::end(kOthers) ? kLittleFish : *found;
}

} // namespace vortland
