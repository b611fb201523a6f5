/*
 * Checks how lookups of assets behave, above all when something is missing or malformed. Missing
 * assets must yield usable empty objects and a single logged problem, while bad sheets must be
 * refused with a reason that points to the mistake. The tests build their own folders and texts,
 * so they need no particular picture or sound.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Files.h"
#include "engine/assets/PropertyList.h"
#include "engine/assets/Sheet.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Label.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

namespace vortland {
namespace {

using testing::HasSubstr;

TEST(Assets, WhatIsMissingIsLoggedOnceAndComesEmpty) {
    Stage stage;
    // The second round repeats each request, which must give the same empty answer without logging
    // it again.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(assets().frame("no frame")->isBlank());
        EXPECT_TRUE(assets().picture("no picture")->isBlank());
        EXPECT_TRUE(assets().animation("no animation")->frames().empty());
        EXPECT_EQ(Label::create("text", {.font = "no font"})->size(), Size{});
        EXPECT_EQ(audio().playEffect("no effect"), kNoSound);
        audio().playMusic("no music");
        assets().loadSheet("no sheet");
        // Merely looking for a frame returns null and is not a problem, so it is absent from the
        // list expected below.
        EXPECT_EQ(assets().findFrame("only looked for"), nullptr);
    }
    for (const char* name : {"frame", "picture", "animation", "font", "effect", "music", "sheet"}) {
        stage.expectProblem(std::string("no ") + name);
    }
}

TEST(Assets, SearchPathsComeBeforeTheRoot) {
    const ScratchFolder package;
    for (const char* name : {"a/both", "b/both", "both", "b/second", "second", "root"}) {
        std::filesystem::create_directories((package.path() / name).parent_path());
        // Each file contains its own path, so what is read tells which of the files was found.
        ASSERT_TRUE(replaceFile(package.path() / name, name));
    }
    Files found(package.path(), {});
    found.setSearchPaths({"a/", "b/"});
    EXPECT_EQ(*found.read("both"), "a/both");
    EXPECT_EQ(*found.read("second"), "b/second");
    EXPECT_EQ(*found.read("root"), "root");
    // A folder exists under this name, but it must not be read as a file.
    EXPECT_FALSE(found.read("a"));
}

TEST(PropertyList, ScalarsReadAlikeInAnyForm) {
    const auto list = Property::parse("<plist><dict><key>a</key><array><string>3 men</string><integer>3</integer>"
                                      "<real>3.5</real></array></dict></plist>");
    ASSERT_TRUE(list);
    ASSERT_EQ((*list)["a"].items().size(), 3U);
    // Text is read up to its first non-digit and 3.5 loses its fraction, so all three give 3.
    for (const Property& item : (*list)["a"].items()) EXPECT_EQ(item.toInt(), 3);
    // A missing key gives a missing property that can itself be asked for a key, so chains need no
    // checks on the way.
    EXPECT_TRUE((*list)["b"]["c"].isMissing());
}

TEST(Sheet, AMalformedOneSaysWhatIsWrong) {
    const auto withPage = [](const std::string& page) {
        return "<plist><dict><key>pages</key><array><dict>" + page + "</dict></array></dict></plist>";
    };
    std::string deep = "<plist>";
    for (const char* tag : {"<array>", "</array>"}) {
        // The tags are balanced, so depth is the only thing wrong. A parser that recursed without
        // a limit could run out of stack here.
        for (int i = 0; i < 100000; ++i) deep += tag;
    }
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<plist>\n\n<dict></plist>", "line 3"},
        {"<plist><dict><key>pages</key></dict></plist>", "a key and its value"},
        {deep + "</plist>", "too deeply"},
        {withPage("<key>picture</key><string>../p.png</string>"), "beside the sheet"},
        {withPage("<key>picture</key><string>p.png</string><key>frames</key>"
                  "<dict><key>f</key><string>0 0 nan 1 0 0 1 1</string></dict>"),
         "frame f"}};
    for (const auto& [text, reason] : cases) EXPECT_THAT(parseSheet(text).reason(), HasSubstr(reason));
}

} // namespace
} // namespace vortland
