/*
 * Parses skeleton and atlas JSON into plain data, and works out the value of a keyed track at a
 * given time. The read functions share one Reader and carry on past a mismatch, so what they build
 * may be used only once result() has found no complaint. A skeleton is read as bones, then slots,
 * then animations, because each step checks its indexes against the lists before it. The lookups
 * in KeyedValue depend on what readTrack() demands: at least one key, and times in order.
 */
#include "engine/skeleton/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace vortland {
namespace {

using Json = nlohmann::json;

/// Keeps sums and products of a file's numbers finite.
constexpr double kLargestNumber = 1e6;
/// Bones become nested nodes, which are drawn by recursion.
constexpr std::size_t kMostBones = 256;
// Armature takes the elapsed time modulo the length, so zero has to be ruled out.
constexpr float kShortestAnimation = 0.01f;

/// Typed access to a document. The first mismatch is remembered and a harmless value stands in for it, so that a
/// caller reads on and asks once at the end.
class Reader {
public:
    // With exceptions turned off, malformed text parses to a discarded value. That is not an
    // object either, so the one check covers both cases.
    explicit Reader(std::string_view text) : root_(Json::parse(text, nullptr, false)) {
        require(root_.is_object(), "it is not a JSON object");
    }

    const Json& root() const { return root_; }

    // Returns the condition itself, so that a caller can also leave a loop whose next step would
    // depend on it.
    bool require(bool holds, std::string_view complaint) {
        if (!holds && problem_.empty()) problem_ = complaint;
        return holds;
    }

    float number(const Json& value, std::string_view what) {
        // The type is tested first because get() throws on anything but a number. The limit also
        // lets callers cast the result to int without overflow.
        const bool usable = value.is_number() && std::abs(value.get<double>()) <= kLargestNumber;
        return expect(usable, what, "a number") ? value.get<float>() : 0;
    }
    float numberAt(const Json& object, const char* key) { return number(member(object, key), key); }

    std::size_t indexAt(const Json& object, const char* key, std::size_t count) {
        const Json& value = member(object, key);
        const bool usable = value.is_number_unsigned() && value.get<std::size_t>() < count;
        return expect(usable, key, "an index in range") ? value.get<std::size_t>() : 0;
    }

    std::string textAt(const Json& object, const char* key) {
        const Json& value = member(object, key);
        return expect(value.is_string(), key, "a text") ? value.get<std::string>() : std::string();
    }

    const Json& listAt(const Json& object, const char* key) {
        const Json& value = member(object, key);
        return expect(value.is_array(), key, "a list") ? value : nothing_;
    }

    template <typename Data>
    Result<Data> result(Data data) const {
        if (!problem_.empty()) return Fault{problem_};
        return data;
    }

private:
    const Json& member(const Json& object, const char* key) const {
        // The const operator[] requires the key to be there. contains() is false for anything but
        // an object, so a bare number in a list of bones also ends up as nothing_.
        return object.contains(key) ? object[key] : nothing_;
    }
    bool expect(bool holds, std::string_view what, std::string_view kind) {
        return holds || require(false, '"' + std::string(what) + "\" must be " + std::string(kind));
    }

    const Json root_;
    const Json nothing_;
    std::string problem_;
};

KeyedValue readTrack(Reader& in, const Json& json) {
    KeyedValue track;
    for (const Json& key : in.listAt(json, "keys")) {
        // The size has to be known before key[0] and key[1] are touched, since a const array does
        // not check its indexes.
        if (!in.require(key.is_array() && key.size() == 2, "a key must be a time and a value")) break;
        track.keys.push_back({in.number(key[0], "keys"), in.number(key[1], "keys")});
    }
    in.require(!track.keys.empty(), "a track has no keys");
    // Two keys may share a time, which makes the value jump there: the lookups then take the later
    // of the two.
    in.require(std::ranges::is_sorted(track.keys, {}, &KeyedValue::Key::seconds), "a track's keys are out of order");
    return track;
}

// The index is a float because track keys are. With three displays 2 passes and 3 does not;
// kNoDisplay is allowed, and hides the slot.
void requireDisplay(Reader& in, const SkeletonData::Slot& slot, float index) {
    in.require(index >= SkeletonData::kNoDisplay && index < static_cast<float>(slot.displays.size()),
               "a slot lacks a display that it should show");
}

// The number of earlier bones is also this bone's own index, so a parent must stand before its
// child. That rules out cycles and lets the nodes be built in one pass.
SkeletonData::Bone readBone(Reader& in, const Json& json, std::size_t earlierBones) {
    return {.parent = json.contains("parent") ? std::optional(in.indexAt(json, "parent", earlierBones)) : std::nullopt,
            .x = in.numberAt(json, "x"),
            .y = in.numberAt(json, "y"),
            .order = static_cast<int>(in.numberAt(json, "order"))};
}

SkeletonData::Slot readSlot(Reader& in, const Json& json, std::size_t bones) {
    SkeletonData::Slot slot{.name = in.textAt(json, "name"),
                            .bone = in.indexAt(json, "bone", bones),
                            .order = static_cast<int>(in.numberAt(json, "order")),
                            .displays = {},
                            .restDisplay = static_cast<int>(in.numberAt(json, "display"))};
    for (const Json& display : in.listAt(json, "displays")) {
        slot.displays.push_back(
            {in.textAt(display, "region"), in.numberAt(display, "anchorX"), in.numberAt(display, "anchorY")});
    }
    in.require(!slot.displays.empty(), "a slot has no displays");
    requireDisplay(in, slot, static_cast<float>(slot.restDisplay));
    return slot;
}

SkeletonData::Animation readAnimation(Reader& in, const Json& json, const SkeletonData& skeleton) {
    SkeletonData::Animation animation;
    animation.seconds = in.numberAt(json, "seconds");
    in.require(animation.seconds >= kShortestAnimation, "an animation has no length");
    for (const Json& track : in.listAt(json, "bones")) {
        // An unknown name leaves an index one past the last channel. It goes no further, since the
        // complaint on the next line makes result() drop the whole skeleton.
        const auto channel = std::ranges::find(kBoneChannels, in.textAt(track, "channel"));
        in.require(channel != kBoneChannels.end(), "a track names an unknown channel");
        animation.bones.push_back({in.indexAt(track, "bone", skeleton.bones.size()),
                                   static_cast<std::size_t>(channel - kBoneChannels.begin()), readTrack(in, track)});
    }
    for (const Json& track : in.listAt(json, "slots")) {
        if (!in.require(!skeleton.slots.empty(), "a track moves a slot, and there is none")) break;
        const std::size_t slot = in.indexAt(track, "slot", skeleton.slots.size());
        animation.slots.push_back({slot, readTrack(in, track)});
        for (const KeyedValue::Key& key : animation.slots.back().track.keys)
            requireDisplay(in, skeleton.slots[slot], key.value);
    }
    return animation;
}

} // namespace

// Goes in a straight line between the keys on either side: with 10 at 0 seconds and 30 at 2, it
// gives 15 at 0.5. Outside the keys the first or last value holds. The divisor is above zero,
// because the next key is later than `seconds` and the last one is not.
float KeyedValue::blendedAt(float seconds) const {
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Key::seconds);
    if (next == keys.begin() || next == keys.end()) return steppedAt(seconds);
    const Key& last = *std::prev(next);
    return std::lerp(last.value, next->value, (seconds - last.seconds) / (next->seconds - last.seconds));
}

float KeyedValue::steppedAt(float seconds) const {
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Key::seconds);
    return next == keys.begin() ? next->value : std::prev(next)->value;
}

Result<SkeletonData> readSkeleton(std::string_view text) {
    Reader in(text);
    SkeletonData skeleton;
    skeleton.armature = in.textAt(in.root(), "armature");
    for (const Json& bone : in.listAt(in.root(), "bones")) {
        skeleton.bones.push_back(readBone(in, bone, skeleton.bones.size()));
    }
    // Checked after the loop, but still before any node is made from the bones.
    in.require(skeleton.bones.size() <= kMostBones, "it has too many bones");
    for (const Json& slot : in.listAt(in.root(), "slots")) {
        skeleton.slots.push_back(readSlot(in, slot, skeleton.bones.size()));
    }
    for (const Json& animation : in.listAt(in.root(), "animations")) {
        skeleton.animations.emplace(in.textAt(animation, "name"), readAnimation(in, animation, skeleton));
    }
    return in.result(std::move(skeleton));
}

Result<AtlasData> readAtlas(std::string_view text) {
    Reader in(text);
    AtlasData atlas;
    atlas.picture = in.textAt(in.root(), "picture");
    // The name replaces the atlas's own in its path, so a slash would lead to another folder.
    in.require(atlas.picture.find('/') == std::string::npos, "its picture must lie beside it");
    for (const Json& json : in.listAt(in.root(), "regions")) {
        const AtlasData::Region region{in.numberAt(json, "x"), in.numberAt(json, "y"), in.numberAt(json, "width"),
                                       in.numberAt(json, "height")};
        in.require(region.width > 0 && region.height > 0, "a region is empty");
        atlas.regions.emplace(in.textAt(json, "name"), region);
    }
    // The single point where a complaint from any of the reads above turns into a fault.
    return in.result(std::move(atlas));
}

} // namespace vortland
