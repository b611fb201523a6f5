#include "tools/bake/art/Roads.h"

#include "tools/bake/core/PropertyList.h"

namespace vortland::bake {
namespace {

constexpr double kMapHeight = 1000;
constexpr double kPathOffsets[] = {0, -15, 15};

/// A monster tells which way it is walking from a step of more than 5 points.
constexpr double kPointSpacing = 7;

/// A path carries a monster's middle, so it runs this far above the painted road that its feet are on.
constexpr double kLift = 14;

/// The game reads a file's (x, y) as the map point (1.15 x, 50 + 1.2 y), with y upwards.
Json filePoint(Point painted) {
    const auto rounded = [](double value) { return std::round(value * 100) / 100; };
    return {{"x", rounded(painted.x / 1.15)}, {"y", rounded((kMapHeight - painted.y + kLift - 50) / 1.2)}};
}

Json pathsAlong(const Curve& road) {
    Json paths = Json::array();
    for (const double offset : kPathOffsets) {
        Curve path;
        for (const Station& station : road.stations(kPointSpacing)) path.points.push_back(station.aside(offset));
        Json& points = paths.emplace_back(Json::array());
        for (const Station& station : path.stations(kPointSpacing)) points.push_back(filePoint(station.point));
    }
    return paths;
}

Job pathFileJob(const Element& list, const ArtFile& file) {
    const std::string path = fmt::format("{}level{}_paths.plist", file.source().packageFolder(), list.number("level"));
    Job job{list.where(), "art", path};
    std::vector<Curve> roads;
    forEachItem(list, file.templates, [&](const Element& road) {
        const std::vector<Curve> curves = road.curves("d");
        if (curves.size() != 1 || curves[0].stations(kPointSpacing).empty()) {
            throw Mistake(road.where(), "a road is one unbroken curve");
        }
        roads.push_back(curves[0]);
        job.recipe += road.text("d");
    });
    job.make = [path, roads] {
        Json all = Json::array();
        for (const Curve& road : roads) all.push_back(pathsAlong(road));
        return Outputs{{path, toPropertyList({{"paths", all}})}};
    };
    return job;
}

} // namespace

void planRoads(Bakery& bakery, const Catalogue& catalogue) {
    bakery.forEachSource(".svg", [&](const Source& source) {
        for (const ArtFile& file : catalogue.files()) {
            if (&file.source() != &source) continue;
            for (const Element& list : file.roadLists) bakery.add(pathFileJob(list, file));
        }
    });
}

} // namespace vortland::bake
