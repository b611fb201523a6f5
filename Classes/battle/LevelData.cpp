/*
 * Turns the two property lists of a battle into roads and waves, and refuses values that the
 * battle could not use. Each reader handles one layer of nesting and hands the elements to the
 * next through readEach. That stops at the first fault and puts the place in front, so a message
 * leads from the outermost array down to the bad value. Roads are parsed first, because spawn
 * entries are checked against them.
 */
#include "Classes/battle/LevelData.h"

#include "engine/assets/PropertyList.h"

#include <fmt/core.h>

namespace vortland {
namespace {

/// Far beyond any real level, and far enough from the limits of float and int for all that a battle computes.
constexpr double kLargestCoordinate = 1e6;
// Leaves more than 1.1 billion below the largest 32-bit int for what a battle adds.
constexpr int kLargestPurse = 1'000'000'000;

/// Reads every element of an array. A fault is prefixed with the place, as in "wave 2: group 0: …".
template <class Item, class Reader>
Result<std::vector<Item>> readEach(const Property& array, std::string_view itemName, Reader readItem) {
    // A missing array is a fault, but an empty one is accepted and gives an empty vector.
    if (array.kind() != Property::Kind::array) return Fault{fmt::format("there is no array of {}s", itemName)};
    std::vector<Item> items;
    items.reserve(array.items().size());
    for (const Property& element : array.items()) {
        Result<Item> item = readItem(element);
        // Every earlier element has been pushed, so the count is the index of the one that failed.
        if (!item) return Fault{fmt::format("{} {}: {}", itemName, items.size(), item.reason())};
        items.push_back(std::move(*item));
    }
    return items;
}

// Checks only that each key holds a scalar; ranges are left to the callers.
Outcome requireKeys(const Property& dictionary, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        if (dictionary[key].kind() != Property::Kind::scalar) return Fault{fmt::format("\"{}\" is missing", key)};
    }
    return Done{};
}

Result<Point> readPoint(const Property& point) {
    if (const Outcome keys = requireKeys(point, {"x", "y"}); !keys) return keys.fault();
    // A file point of (100, 200) becomes x = 115 and y = 50 + 240 = 290.
    const double x = point["x"].toFloat() * 1.15;
    const double y = 50 + point["y"].toFloat() * 1.2;
    // Stated as what must hold, because comparisons with NaN are false, and so NaN is refused
    // along with infinities.
    const bool isSound = std::abs(x) <= kLargestCoordinate && std::abs(y) <= kLargestCoordinate;
    if (!isSound) return Fault{"a coordinate is not finite, or absurdly large"};
    return Point{static_cast<float>(x), static_cast<float>(y)};
}

Result<Path> readPath(const Property& points) {
    Result<Path> path = readEach<Point>(points, "point", readPoint);
    if (path && path->size() < 2) return Fault{"it has fewer than two points"};
    // Only the first pair is compared, so equal neighbours further along the path are accepted.
    if (path && (*path)[0] == (*path)[1]) return Fault{"its first two points are equal"};
    return path;
}

Result<GroupMonster> readEntry(const Property& values, const Roads& paths) {
    if (const Outcome keys = requireKeys(values, {"type", "road", "path"}); !keys) return keys.fault();
    const GroupMonster entry{values["type"].toInt(), values["road"].toInt(), values["path"].toInt()};
    // The road is checked before the path, because the path check uses it as an index.
    if (entry.road < 0 || entry.road >= std::ssize(paths)) return Fault{fmt::format("there is no road {}", entry.road)};
    if (entry.path < 0 || entry.path >= std::ssize(paths[entry.road])) {
        return Fault{fmt::format("road {} has no path {}", entry.road, entry.path)};
    }
    return entry;
}

Result<Wave> readWave(const Property& groups, const Roads& paths) {
    return readEach<Group>(groups, "group", [&](const Property& entries) {
        return readEach<GroupMonster>(entries, "spawn", [&](const Property& entry) { return readEntry(entry, paths); });
    });
}

} // namespace

Result<Roads> parsePaths(std::string_view xml) {
    const Result<Property> root = Property::parse(xml);
    if (!root) return root.fault();
    return readEach<RoadPaths>((*root)["paths"], "road",
                               [](const Property& road) { return readEach<Path>(road, "path", readPath); });
}

Result<LevelData> parseLevelData(std::string_view xml, const Roads& paths) {
    const Result<Property> root = Property::parse(xml);
    if (!root) return root.fault();
    if ((*root)["data"].items().empty()) return Fault{"\"data\" is missing or empty"};
    // Only the first element of the array is read.
    const Property& data = (*root)["data"].items().front();
    if (const Outcome keys = requireKeys(data, {"gold", "life", "wave"}); !keys) return Fault{"data: " + keys.reason()};
    for (const std::string_view key : {"gold", "life"}) {
        const int amount = data[key].toInt();
        if (amount < 0 || amount > kLargestPurse) return Fault{fmt::format("data: \"{}\" is out of range", key)};
    }

    auto waves =
        readEach<Wave>((*root)["monsters"], "wave", [&](const Property& wave) { return readWave(wave, paths); });
    if (!waves) return waves.fault();
    const int waveCount = data["wave"].toInt();
    // The file may hold more waves than are played. With ten waves and a count of 7, the last
    // three are dropped below, though a fault in them would already have refused the file.
    if (waveCount < 1 || waveCount > std::ssize(*waves)) {
        return Fault{fmt::format("data: \"wave\" is {}, and there are {} waves", waveCount, waves->size())};
    }
    waves->resize(waveCount);
    return LevelData{data["gold"].toInt(), data["life"].toInt(), std::move(*waves)};
}

} // namespace vortland
