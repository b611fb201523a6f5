/*
 * Turns the text of sound effects into functions, and runs these to make samples. `Cookbook::read`
 * stores recipes by name and hands back the sound blocks; `soundOf` then parses a block into
 * steps, following each `use` into the stored recipes. `render` runs the steps in order on one
 * growing mix and brings the result to its level. Parsing reports mistakes, so numbers are checked
 * before anything is rendered.
 */
#include "tools/bake/audio/Recipe.h"

#include "tools/bake/audio/AudioFile.h"
#include "tools/bake/audio/Filter.h"
#include "tools/bake/audio/Layer.h"
#include "tools/bake/audio/Loudness.h"

#include <fmt/format.h>

namespace vortland::bake {
namespace {

// In decibels. The ceiling moves with a sound's level, so quiet sounds, which come by the dozen, have low peaks too.
constexpr double kEffectLoudness = -20;
constexpr double kEffectCeiling = -8;

constexpr double kRumbleHz = 30;
// A sound is depth 0, so recipes may nest eight deep; without a limit, one that uses itself would
// recurse forever.
constexpr int kDeepestUse = 8;

// Each step gets the mix as the earlier ones left it, so an echo or reverb leaves the layers below
// its line untouched.
Samples cook(const std::vector<Step>& steps, Dice& dice) {
    Samples mix;
    for (const Step& step : steps) step(mix, dice);
    return mix;
}

Step readEcho(Words& line) {
    const double delay = line.number(0.01, 2);
    const double level = line.number(-40, -2);
    return [=](Samples& mix, Dice&) { addEcho(mix, delay, level); };
}

Step readReverb(Words& line) {
    const double seconds = line.number(0.1, 10);
    const double level = line.number(-40, 10);
    return [=](Samples& mix, Dice&) {
        Channels channels{std::move(mix)};
        addReverb(channels, seconds, level);
        mix = std::move(channels[0]);
    };
}

} // namespace

std::vector<Block> Cookbook::read(const Source& source) {
    std::vector<Block> sounds;
    for (Block& block : readBlocks(source)) {
        if (block.body.empty()) block.head.fail("indented layers must follow");
        if (block.head.accept("sound")) {
            // The copy keeps its reading position, so `soundOf` goes on at the name, after
            // 'sound'.
            sounds.push_back(block);
        } else if (block.head.accept("recipe")) {
            const std::string name = block.head.word();
            block.head.expectEnd();
            if (!recipes_.emplace(name, block).second) block.head.fail("'{}' is defined twice", name);
        } else {
            block.head.fail("expected 'sound' or 'recipe'");
        }
    }
    return sounds;
}

Sound Cookbook::soundOf(Block block) const {
    Words& head = block.head;
    Sound sound{.name = readAudioName(head)};
    // These two are tried once each, so `level` must come before `loop`.
    if (head.accept("level")) sound.level = head.number(-30, 6);
    if (head.accept("loop")) sound.loopSeconds = head.number(0.1, 30);
    head.expectEnd();
    sound.wording = fmt::format("{}\n", fmt::join(head.words(), " "));
    sound.steps = stepsOf(block, sound.wording, 0);
    return sound;
}

// Takes the block by value because reading uses up its words: a recipe can be used many times, and
// each use needs a fresh copy. The depth before each line in `wording` tells a recipe's lines from
// those around it.
std::vector<Step> Cookbook::stepsOf(Block block, std::string& wording, int depth) const {
    if (depth > kDeepestUse) block.head.fail("the recipe uses itself");
    std::vector<Step> steps;
    for (Words& line : block.body) {
        wording += fmt::format("{} {}\n", depth, fmt::join(line.words(), " "));
        if (line.accept("use")) {
            const std::string name = line.word();
            if (!recipes_.contains(name)) line.fail("there is no recipe '{}'", name);
            // With its steps bound, `cook` needs only dice to return samples, so a whole recipe
            // serves as the source of one layer.
            steps.push_back(readLayer(std::bind_front(cook, stepsOf(recipes_.at(name), wording, depth + 1)), line));
        } else if (line.accept("echo")) {
            steps.push_back(readEcho(line));
        } else if (line.accept("reverb")) {
            steps.push_back(readReverb(line));
        } else {
            steps.push_back(readLayer(line.word(), line));
        }
        line.expectEnd();
    }
    return steps;
}

Channels render(const Sound& sound) {
    // A fresh, fixed seed makes a sound independent of which others are rendered before it.
    Dice dice(1);
    Channels channels{cook(sound.steps, dice)};
    Samples& samples = channels[0];
    filter(samples, Pass::high, {{kRumbleHz}}, 0.7);
    closeEnds(channels);
    // Folding comes after trimming, which would otherwise shorten the loop, and before the
    // loudness is measured, since the folded tail adds to it.
    if (sound.loopSeconds > 0) foldIntoLoop(samples, samplesIn(sound.loopSeconds));
    amplify(samples, gainOf(kEffectLoudness + sound.level - momentaryLoudness(channels)));
    limit(channels, kEffectCeiling + sound.level);
    return channels;
}

} // namespace vortland::bake
