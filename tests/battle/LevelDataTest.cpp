/*
 * Level files are given to the two parsers as text, and either the parsed data or the reason for
 * refusal is checked. parsePaths() turns a path file into roads, and parseLevelData() needs such
 * roads to check the road and path numbers of each spawn. Every faulty case breaks one thing in an
 * otherwise small file, and the message must name the place where it happened.
 */
#include "Classes/battle/LevelData.h"
#include "tests/battle/LevelText.h"

#include <gmock/gmock.h>

namespace vortland {
namespace {

using namespace leveltext;
using testing::ElementsAre;
using testing::HasSubstr;

// The points are all alike, because the wave parser is tested here for the number of roads and
// paths and not for their shape.
const Roads kOneRoadOfTwoPaths{{Path(2), Path(2)}};

TEST(LevelDataTest, FilePointsBecomeMapPoints) {
    const Result<Roads> roads = parsePaths(pathFile(array(array(array(point(0, 0), point(100, 100))))));
    ASSERT_TRUE(roads) << roads.reason();
    // Both points fit x times 1.15 and y times 1.2 plus 50, so 100 becomes 115 across and 170 up.
    EXPECT_THAT(*roads, ElementsAre(ElementsAre(ElementsAre(Point{0, 50}, Point{115, 170}))));
}

TEST(LevelDataTest, PausesAreKeptAndWavesBeyondTheCountAreNot) {
    // Three waves are written but the count is 2, so the third is dropped. The empty group, the
    // entry of type 99 and the empty second wave are kept, as they take up time in a battle.
    const std::string waves = array(array(array(), array(spawn(3, 0, 1), spawn(99))), array(), array(array(spawn(0))));
    const Result<LevelData> data = parseLevelData(monsterFile(2, waves), kOneRoadOfTwoPaths);
    ASSERT_TRUE(data) << data.reason();
    EXPECT_EQ(data->startGold, 300);
    ASSERT_EQ(data->waves.size(), 2u);
    EXPECT_THAT(data->waves[0], ElementsAre(testing::IsEmpty(),
                                            ElementsAre(testing::FieldsAre(3, 0, 1), testing::FieldsAre(99, 0, 0))));
}

TEST(LevelDataTest, AFaultyPathFileIsRefusedWithThePlace) {
    // Path 0 is sound, so the message has to count correctly to name path 1.
    const auto withSecondPath = [](const std::string& path) {
        return pathFile(array(array(array(point(0, 0), point(1, 1)), path)));
    };
    const std::pair<std::string, const char*> cases[] = {
        {"<plist><dict", "line 1"},
        {"<plist><dict/></plist>", "no array of roads"},
        {withSecondPath(field("x", 1).substr(12)), "road 0: path 1: there is no array of points"},
        {withSecondPath(array(point(1, 1))), "road 0: path 1: it has fewer than two points"},
        {withSecondPath(array(point(1, 1), point(1, 1), point(2, 2))), "path 1: its first two points are equal"},
        {withSecondPath(array(point(1, 1), "<dict>" + field("x", 2) + "</dict>")), "point 1: \"y\" is missing"},
        {withSecondPath(array(point(1, 1), point("nan", 2))), "point 1: a coordinate"},
        {withSecondPath(array(point("3.3e38", 1), point(1, 2))), "point 0: a coordinate"},
    };
    for (const auto& [xml, reason] : cases) EXPECT_THAT(parsePaths(xml).reason(), HasSubstr(reason));
}

TEST(LevelDataTest, AFaultyMonsterFileIsRefusedWithThePlace) {
    // An empty group comes first, so the faulty entry is in group 1 and a message that skipped
    // pauses would name the wrong one.
    const auto withEntry = [](const std::string& entry) { return monsterFile(1, array(array(array(), array(entry)))); };
    const std::pair<std::string, const char*> cases[] = {
        {"<plist><dict><key>data</key><array/></dict></plist>", "\"data\" is missing or empty"},
        {"<plist><dict><key>data</key><array><dict/></array></dict></plist>", "\"gold\" is missing"},
        {monsterFile(1, array(array()), 2'147'483'647), "\"life\" is out of range"},
        {monsterFile(0, array()), "\"wave\" is 0"},
        {monsterFile(2, array(array())), "\"wave\" is 2, and there are 1"},
        {withEntry("<dict/>"), "wave 0: group 1: spawn 0: \"type\" is missing"},
        {withEntry(spawn(0, 1, 0)), "there is no road 1"},
        {withEntry(spawn(0, -1, 0)), "there is no road -1"},
        {withEntry(spawn(0, 0, 2)), "road 0 has no path 2"},
    };
    for (const auto& [xml, reason] : cases)
        EXPECT_THAT(parseLevelData(xml, kOneRoadOfTwoPaths).reason(), HasSubstr(reason));
}

} // namespace
} // namespace vortland
