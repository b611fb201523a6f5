/*
 * Turns a level's wave script into one property list for each mode. readModes goes through the
 * lines in order: `mode` opens a mode, `wave` adds a wave to it, and `at` adds spawns to the
 * latest wave. The result for a mode is its data and an array of waves, each an array of seconds
 * that hold the spawns. makeWaveFiles then fills in the wave count and names the files.
 */
#include "tools/bake/core/PropertyList.h"
#include "tools/bake/data/Data.h"

#include <array>

namespace vortland::bake {
namespace {

constexpr int kModeCount = 3;
constexpr int kPathsPerRoad = 3;

/// The spawn type codes of the wave files.
const std::map<std::string, int> kTypeCodes = {
    {"thug", 0},           {"raider", 1},    {"wolf", 2},        {"immortal", 3},   {"fallen", 4},
    {"wasphornet", 5},     {"waspqueen", 6}, {"scorpion", 7},    {"tremor", 8},     {"munra", 9},
    {"executioner", 10},   {"canibal", 11},  {"gorilla", 12},    {"hunter", 13},    {"priest", 14},
    {"shaman", 15},        {"shield", 16},   {"wingrider", 17},  {"blazefang", 18}, {"broodguard", 19},
    {"elite", 20},         {"myrmidon", 21}, {"nightscale", 22}, {"quetzal", 23},   {"boss_efreeti", 100},
    {"boss_canibal", 101},
};

/// The `name number` pairs that end a line, laid over the defaults, which also say what names there are.
std::map<std::string, double> optionsOf(const Line& line, size_t first, std::map<std::string, double> options) {
    // Steps by pairs; a name without a number fails when its number is asked for.
    for (size_t at = first; at < line.words.size(); at += 2) {
        const auto option = options.find(line.words[at]);
        if (option == options.end()) throw Mistake(line.where, "'{}' means nothing here", line.words[at]);
        // The interval `every` may be a fraction; the other options must be whole.
        option->second = option->first == "every" ? line.number(at + 1) : line.integer(at + 1);
        // Since no line can give a negative number, a default of -1 reliably means that the option
        // was left out.
        if (option->second < 0) throw Mistake(line.where, "'{}' cannot be negative", option->first);
    }
    return options;
}

/// `at SECOND COUNT MONSTER …`. A wave is an array with one group for each second.
void addSpawns(Json& wave, const Line& line) {
    const double start = line.number(1);
    const int count = line.integer(2);
    const auto type = kTypeCodes.find(line.word(3));
    if (type == kTypeCodes.end()) throw Mistake(line.where, "there is no monster '{}'", line.word(3));
    auto options = optionsOf(line, 4, {{"road", 0}, {"path", -1}, {"every", 1}, {"abreast", 1}});
    const int abreast = static_cast<int>(options["abreast"]);
    const int path = static_cast<int>(options["path"]);
    if (start < 0 || count < 1 || abreast < 1) throw Mistake(line.where, "the time, count or 'abreast' is too small");
    if (path >= kPathsPerRoad) throw Mistake(line.where, "a road's paths are 0, 1 and 2");
    for (int i = 0; i < count; ++i) {
        // Monsters come in rows of `abreast`. `at 2 5 wolf every 1.5 abreast 2` makes rows 0, 0,
        // 1, 1, 2 at 2, 3.5 and 5, which land in seconds 2, 2, 3, 3, 5.
        const int row = i / abreast;
        // A group's index is its second, so the seconds without spawns need empty groups before
        // it.
        const auto second = static_cast<size_t>(start + row * options["every"]);
        while (wave.size() <= second) wave.push_back(Json::array());
        // Without a `path`, the monsters take paths 0, 1, 2, 0 and so on.
        wave[second].push_back({{"type", type->second},
                                {"road", static_cast<int>(options["road"])},
                                {"path", path < 0 ? i % kPathsPerRoad : path}});
    }
}

Json& beginMode(std::array<Json, kModeCount>& modes, const Line& line) {
    const int number = line.integer(1);
    if (number < 0 || number >= kModeCount) throw Mistake(line.where, "the modes are 0, 1 and 2");
    // A slot stays null until its mode line is read, so anything else there is a repeat.
    if (!modes[number].is_null()) throw Mistake(line.where, "mode {} is there twice", number);
    // Both defaults lie below what the next line accepts, so leaving out either option is a
    // mistake.
    auto options = optionsOf(line, 2, {{"gold", -1}, {"life", 0}});
    if (options["gold"] < 0 || options["life"] < 1) throw Mistake(line.where, "a mode needs 'gold' and 'life'");
    const Json data = {{"gold", static_cast<int>(options["gold"])}, {"life", static_cast<int>(options["life"])}};
    return modes[number] = {{"data", Json::array({data})}, {"monsters", Json::array()}};
}

std::array<Json, kModeCount> readModes(const Source& source) {
    std::array<Json, kModeCount> modes;
    // Null until the first mode, so a `wave` before it is refused. It points into that mode's
    // object, which must gain no members while lines are read: an ordered object keeps them in a
    // vector and would move them.
    Json* waves = nullptr;
    for (const Line& line : source.lines()) {
        const std::string& keyword = line.word(0);
        if (keyword == "mode") {
            waves = &beginMode(modes, line)["monsters"];
        } else if (keyword == "wave" && waves) {
            waves->push_back(Json::array());
        } else if (keyword == "at" && waves && !waves->empty()) {
            addSpawns(waves->back(), line);
        } else {
            throw Mistake(line.where, "expected 'mode', then 'wave', then lines that begin with 'at'");
        }
    }
    return modes;
}

Outputs makeWaveFiles(const Source& source) {
    const std::string level = std::filesystem::path(source.name).stem().string();
    Outputs outputs;
    for (Json& mode : readModes(source)) {
        // One output is added for each mode, so the count so far is the mode's number:
        // `level3.waves` under `game/` gives `td/level3_0_monsters.plist` first.
        const size_t number = outputs.size();
        // A mode that was never declared is still null and is caught here too, so a source must
        // have all three.
        if (mode["monsters"].empty()) throw Mistake(source.locate(), "mode {} has no waves", number);
        const size_t waveCount = mode["monsters"].size();
        mode["data"][0]["wave"] = waveCount;
        outputs.push_back(
            {fmt::format("{}{}_{}_monsters.plist", source.packageFolder(), level, number), toPropertyList(mode)});
    }
    return outputs;
}

} // namespace

void planWaves(Bakery& bakery) {
    bakery.forEachSource(".waves", [&](const Source& source) {
        // The name is in the recipe because the output paths derive from it.
        bakery.add({source.locate(), "data", source.name + source.text, [&source] { return makeWaveFiles(source); }});
    });
}

} // namespace vortland::bake
