#include "Classes/battle/LevelData.h"
#include "Classes/battle/levels/LevelPlans.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace vortland {
namespace {

constexpr int kLevelCount = 13;

/// The baked roads of one level, held against the sites and flags that its script lays out.
class EveryMap : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        std::ifstream file(fmt::format("{}/td/level{}_paths.plist", VORTLAND_PACKAGE, GetParam()));
        const Result<Roads> parsed = parsePaths(std::string(std::istreambuf_iterator<char>(file), {}));
        ASSERT_TRUE(parsed) << parsed.reason();
        for (const RoadPaths& road : *parsed) {
            ASSERT_EQ(road.size(), 3u);
            paths_.insert(paths_.end(), road.begin(), road.end());
        }
    }

    /// How near any path comes to the place, within its first `points`.
    float nearestApproach(Point place, size_t points = SIZE_MAX) const {
        float nearest = INFINITY;
        for (const Path& path : paths_) {
            for (size_t i = 0; i < std::min(points, path.size()); ++i)
                nearest = std::min(nearest, distance(path[i], place));
        }
        return nearest;
    }

    std::vector<Path> paths_;
};

TEST_P(EveryMap, HasRoadsThatEnterAtItsFlagsAndPassItsSites) {
    constexpr size_t kEntrance = 30;
    const LevelPlan& plan = levelPlan(GetParam());
    for (const Point flag : plan.flags) EXPECT_LE(nearestApproach(flag, kEntrance), 30) << flag.x << ", " << flag.y;
    for (const SitePlan& site : plan.sites) {
        EXPECT_GE(nearestApproach(site.position), 45) << "site " << site.id;
        EXPECT_LE(nearestApproach(site.position), 150) << "site " << site.id;
    }
}

TEST_P(EveryMap, HasEvenPathsThatEndOutOfSight) {
    // The second boss leaps to point 100, and 60 points on from where 20 s have brought him.
    constexpr size_t kFewestPoints = 130;
    constexpr float kMargin = 50;
    for (const Path& path : paths_) {
        ASSERT_GE(path.size(), kFewestPoints);
        for (size_t i = 1; i < path.size(); ++i) ASSERT_NEAR(distance(path[i - 1], path[i]), 7, 0.2) << "point " << i;
        const Point end = path.back();
        EXPECT_TRUE(end.x < -kMargin || end.x > 1200 + kMargin || end.y < -kMargin || end.y > 1000 + kMargin);
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, EveryMap, testing::Range(0, kLevelCount));

} // namespace
} // namespace vortland
