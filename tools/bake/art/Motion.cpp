/*
 * Turns lines of text into keyed tracks, and plays those tracks onto a pose. A motion line opens
 * an entry in the map, and the lines after it become that entry's tracks until the next motion
 * line. Playing a motion asks each of its tracks for a value at the given time and folds it into
 * the pose of the track's part. Reading guarantees what playing relies on: a track has at least
 * one key, and its keys are in order of time, from 0 to 1.
 */
#include "tools/bake/art/Motion.h"

#include "tools/bake/art/Functions.h"

#include <algorithm>
#include <cmath>

namespace vortland::bake {
namespace {

const std::map<std::string, Channel> kChannels = {
    {"x", Channel::x},         {"y", Channel::y},           {"rotate", Channel::rotate}, {"skew", Channel::skew},
    {"scale", Channel::scale}, {"scaleX", Channel::scaleX}, {"scaleY", Channel::scaleY}, {"opacity", Channel::opacity},
    {"show", Channel::show},
};

// `inOut` has no word here, because a key without a third field gets it.
const std::map<std::string, Easing> kEasings = {
    {"linear", Easing::linear}, {"in", Easing::in}, {"out", Easing::out}, {"hold", Easing::hold}};

// `hold` makes no progress at all, so the earlier value stays until the search in `valueAt` moves
// past the later key.
double ease(Easing easing, double t) {
    switch (easing) {
    case Easing::inOut: return smooth(t);
    case Easing::in: return easeIn(t);
    case Easing::out: return easeOut(t);
    case Easing::hold: return 0;
    case Easing::linear: break;
    }
    return t;
}

Key readKey(const Line& line, const std::string& word) {
    const std::vector<std::string> fields = split(word, ":");
    // An unknown easing counts as a malformed key, so `at` below can't fail.
    const bool isShaped = fields.size() == 2 || (fields.size() == 3 && kEasings.contains(fields[2]));
    const auto time = isShaped ? parseNumber(fields[0]) : std::nullopt;
    const auto value = isShaped ? parseNumber(fields[1]) : std::nullopt;
    if (!time || !value) throw Mistake(line.where, "'{}' is not a key like .5:-20 or .5:-20:out", word);
    if (*time < 0 || *time > 1) throw Mistake(line.where, "the time of '{}' is not between 0 and 1", word);
    return {*time, *value, fields.size() == 3 ? kEasings.at(fields[2]) : Easing::inOut};
}

} // namespace

// In a loop the keys repeat with a period of 1. With keys at .2 and .8, the time .9 lies between
// .8 and 1.2, a quarter of the way.
double Track::valueAt(double time, bool loops) const {
    constexpr double kRounding = 1e-9;
    // The margin lets a time that rounding left just short of a key count as having reached it.
    const auto next = std::ranges::upper_bound(keys, time + kRounding, {}, &Key::time);
    const bool isBefore = next == keys.begin();
    const bool isAfter = next == keys.end();
    Key from = isBefore ? keys.back() : next[-1];
    Key to = isAfter ? keys.front() : *next;
    if (!loops && (isBefore || isAfter)) return isBefore ? to.value : from.value;
    if (isBefore) from.time -= 1;
    if (isAfter) to.time += 1;
    // In a loop with keys at 0 and 1, time 1 puts both neighbours at 1, and the division below
    // would be by zero.
    if (channel == Channel::show || to.time <= from.time) return from.value;
    return std::lerp(from.value, to.value, ease(to.easing, (time - from.time) / (to.time - from.time)));
}

void Motion::addTo(Pose& pose, double time, double amount) const {
    for (const Track& track : tracks) {
        PartPose& part = pose[track.part];
        const double value = track.valueAt(time, loops);
        // Half of a scale of 1.2 is 1.1, and an amount of 0 leaves the size alone.
        const double factor = std::lerp(1.0, value, amount);
        switch (track.channel) {
        case Channel::x: part.x += value * amount; break;
        case Channel::y: part.y += value * amount; break;
        case Channel::rotate: part.rotate += value * amount; break;
        case Channel::skew: part.skew += value * amount; break;
        case Channel::scale: part.scaleX *= factor, part.scaleY *= factor; break;
        case Channel::scaleX: part.scaleX *= factor; break;
        case Channel::scaleY: part.scaleY *= factor; break;
        case Channel::opacity: part.opacity *= value; break;
        case Channel::show: part.show = value != 0; break;
        }
    }
}

Track readTrack(const Line& line) {
    const auto channel = kChannels.find(line.word(1));
    if (channel == kChannels.end()) throw Mistake(line.where, "there is no channel '{}'", line.word(1));
    Track track{line.where, line.word(0), channel->second, {readKey(line, line.word(2))}};
    for (size_t i = 3; i < line.words.size(); ++i) track.keys.push_back(readKey(line, line.words[i]));
    // Equal times pass, and make the value jump at that moment.
    if (!std::ranges::is_sorted(track.keys, {}, &Key::time)) throw Mistake(line.where, "the keys are out of order");
    return track;
}

void readMotions(const Source& source, Motions& motions) {
    // Entries of a map stay where they are as others are added, so this pointer remains good.
    Motion* motion = nullptr;
    for (const Line& line : source.lines()) {
        if (line.word(0) != "motion") {
            if (!motion) throw Mistake(line.where, "expected 'motion NAME' first");
            motion->tracks.push_back(readTrack(line));
            continue;
        }
        const bool loops = line.words.size() == 3 && line.words[2] == "loop";
        if (line.words.size() > 2 && !loops) throw Mistake(line.where, "only 'loop' may follow a motion's name");
        const auto [entry, isNew] = motions.try_emplace(line.word(1), Motion{line.where, loops});
        motion = &entry->second;
        if (!isNew) {
            throw Mistake(line.where, "the motion '{}' is also defined at {}:{}", line.word(1), motion->where.file,
                          motion->where.line);
        }
    }
}

} // namespace vortland::bake
