/*
 * Tests whole bakes, from files in the content folder to files in the package. A test writes its
 * content through Workshop, bakes it, and compares the complaints returned as text, empty when
 * there are none, and the baked files. Between them the tests cover reusing earlier results,
 * clearing stale files, keeping mistakes apart, and the formats of waves and JSON.
 */
#include "tests/bake/Workshop.h"
#include "tools/bake/art/Preview.h"
#include "tools/bake/core/PropertyList.h"

namespace vortland::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using BakeryTest = Workshop;

const std::string kDot = R"(<picture name="dot.png" size="4 4"><circle r="3"/></picture>)";

TEST_F(BakeryTest, RunsAJobAgainOnlyForANewRecipeAndRestoresWhatWasLost) {
    write("game/nothing.txt", "");
    int runs = 0;
    const auto bakeWith = [&](const std::string& recipe) {
        // A new Bakery for each bake, so whatever is remembered between them must have been stored
        // outside the object.
        Bakery bakery(settings());
        bakery.add({{}, "data", recipe, [&] { return ++runs, Outputs{{"a/b c.txt", recipe}}; }});
        bakery.writePackage(package());
    };
    bakeWith("one");
    bakeWith("two");
    // With the package gone, the third bake must bring the first result back from storage. Two
    // runs for three bakes prove that the job was not repeated, even with another recipe in
    // between.
    std::filesystem::remove_all(package());
    bakeWith("one");
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(baked("a/b c.txt"), "one");
}

TEST_F(BakeryTest, RemovesOnlyItsOwnStaleFilesAndOnlyAfterAWholeBake) {
    writeArt("game/dot.svg", kDot);
    ASSERT_EQ(bake(), "");
    // A file that the bakery did not write, put in a folder where it does write.
    writeFile(package() / "td/mine.txt", "mine");
    std::filesystem::remove(content() / "game/dot.svg");

    // The pattern matches no content, so this bake is partial and may not take dot.png for stale,
    // although its source is gone.
    EXPECT_EQ(bake("nothing"), "");
    EXPECT_NE(baked("td/dot.png"), "");
    EXPECT_EQ(bake(), "");
    // A missing file reads as empty text.
    EXPECT_EQ(baked("td/dot.png"), "");
    EXPECT_EQ(baked("td/mine.txt"), "mine");
}

TEST_F(BakeryTest, AMistakeElsewhereSpoilsNeitherOnlyNorAPreview) {
    writeArt("game/dot.svg", kDot);
    writeArt("game/broken.svg", "<picture>");
    // Limited to one file, the bake must not report the broken one next to it.
    EXPECT_EQ(bake("dot.svg"), "");

    Bakery bakery(settings());
    // The patterns are split at commas, and one without a match, like x, does no harm.
    writePreview(bakery, {.patterns = "x,do*"}, package() / "preview.png");
    EXPECT_TRUE(bakery.mistakes().empty());
    // IDAT names the chunk of a PNG that holds its pixels, so finding it shows that an image was
    // written.
    EXPECT_THAT(baked("preview.png"), HasSubstr("IDAT"));
    EXPECT_THAT(bake(), HasSubstr("broken.svg:1:"));
}

TEST_F(BakeryTest, EachMistakeNamesItsFileAndLine) {
    const auto art = [](const std::string& body) { return "<svg>\n" + body + "</svg>"; };
    const auto drawn = [&](const std::string& body) {
        return art("<picture name='a.png' size='4 4'>\n" + body + "</picture>");
    };
    const std::string frame = "<picture name='a.png' sheet='s' size='4 4'/>";
    const std::string cases[][3] = {
        {"a.svg", drawn("<circle r='{2 * wide}'/>"), "3: nothing is named 'wide'"},
        {"a.svg", drawn("<circle fill='url(#gold)'/>"), "3: nothing has the id 'gold'"},
        {"a.svg", drawn("<place template='gem'/>"), "3: there is no template 'gem'"},
        {"a.svg", drawn("<template name='t'><place template='t'/></template><place template='t'/>"),
         "3: the template 't' places itself"},
        {"a.svg", drawn("<show picture='a.png'/>"), "3: this picture shows itself"},
        {"a.svg", art("<include href='library/none.svg'/>"), "2: there is no file"},
        {"a.svg", art(frame + "\n" + frame), "3: the frame 'a.png' is also defined"},
        {"a.svg", art("<picture name='../../a.png' size='4 4'/>"), "2: 'td/../../a.png' is not a file inside"},
        {"a.svg", art("<figure frames='f%d' size='4 4'><view/><clip frames='1'>\n\narm x 0:1</clip></figure>"),
         "4: the figure has no part 'arm'"},
        {"a.motion", "motion walk\n  leg rotate .5:1 .2:3", "2: the keys are out of order"},
        {"a.waves", "mode 0 gold 1 life 1\nwave\n at 0 2 dragon", "3: there is no monster 'dragon'"},
        {"a.waves", "mode 0 gold 1 life 1\nwave\n at 0 2 thug", "1: mode 1 has no waves"},
        {"texts/a.json", "{\n\"a\": }", "2: syntax error"},
        {"fonts.txt", "\na.ttf = No Such Face", "2: the font 'No Such Face' is not installed"},
    };
    for (const auto& [name, text, complaint] : cases) {
        // Clears the previous case's file, whose mistake would otherwise be reported as well.
        std::filesystem::remove_all(content());
        write("game/" + name, text);
        EXPECT_THAT(bake(), HasSubstr(name + ":" + complaint));
    }
}

TEST_F(BakeryTest, WavesBecomeOneGroupForEachSecond) {
    // Four wolves, three abreast and two seconds apart, give three at second 1 on paths 0, 1 and
    // 2, and the last at second 3 on path 0. The boss joins that last wolf, and the thug belongs
    // to the second wave.
    write("game/levels/level3.waves", R"(
        mode 0 gold 420 life 20
        wave
          at 1 4 wolf road 1 every 2 abreast 3   # three, and then one
          at 3 1 boss_efreeti path 2
        wave
          at 0 1 thug
        mode 1 gold 1 life 1
        wave
        mode 2 gold 2 life 1
        wave)");
    ASSERT_EQ(bake(), "");
    const std::string file = "td/level3_0_monsters.plist";
    EXPECT_THAT(valuesOf(file, "wave"), ElementsAre("2"));
    EXPECT_THAT(valuesOf(file, "type"), ElementsAre("2", "2", "2", "2", "100", "0"));
    EXPECT_THAT(valuesOf(file, "road"), ElementsAre("1", "1", "1", "1", "0", "0"));
    EXPECT_THAT(valuesOf(file, "path"), ElementsAre("0", "1", "2", "0", "2", "0"));
    std::vector<size_t> groupSizes;
    // XPath counts from 1, so group 1 is second 0. Seconds without monsters keep an empty group,
    // hence the sizes 0, 3, 0, 2.
    for (int group = 1; group <= 4; ++group) {
        groupSizes.push_back(select(file, fmt::format("/plist/dict/array[2]/array[1]/array[{}]/dict", group)).size());
    }
    EXPECT_THAT(groupSizes, ElementsAre(0, 3, 0, 2));
    // Each mode gets a file of its own, with its number in the name.
    EXPECT_THAT(valuesOf("td/level3_2_monsters.plist", "gold"), ElementsAre("2"));
}

TEST_F(BakeryTest, JsonKeepsItsPathBelowItsKind) {
    // The "<" must be escaped in the property list and come back unchanged.
    const std::string json = R"({"life": 1.5, "name": "a < b"})";
    write("common/layouts/pop/ok.json", json);
    write("icecream/particles/star.json", json);
    ASSERT_EQ(bake(), "");
    // The folder pop, below layouts, is kept in the baked path, while common/layouts is replaced
    // by layoutdata. The layout is stored as CBOR and must decode to the same JSON.
    EXPECT_EQ(Json::from_cbor(baked("layoutdata/pop/ok.csb")), Json::parse(json));
    EXPECT_THAT(select("layoutdata/star.plist", "//real|//string"), ElementsAre("1.5", "a < b"));
}

} // namespace
} // namespace vortland::bake
