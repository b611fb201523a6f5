/*
 * Checks how integers travel from the running store to an SQLite file. The fixture first saves
 * gems as 7 in a stage that ends at once, so a test starts from an existing file and then opens a
 * stage of its own. Other connections to the same file show what has really been written.
 */
#include "engine/store/Store.h"
#include "engine/assets/Files.h"
#include "tests/support/Stage.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace vortland {
namespace {

namespace fs = std::filesystem;

class Saving : public testing::Test {
protected:
    Saving() {
        Stage stage(setup);
        store().setInt("gems", 7);
    }

    /// Another program's connection to the file.
    auto outsider(const char* sql) const {
        sqlite3* connection = nullptr;
        sqlite3_open(file.c_str(), &connection);
        EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        return std::unique_ptr<sqlite3, decltype(&sqlite3_close)>(connection, sqlite3_close);
    }

    // Opens a second store on the folder, so it sees the file and not what the running store still
    // holds in memory; -1 stands for absent.
    int saved(const char* key) const { return Store(folder.path()).getInt(key, -1); }

    ScratchFolder folder;
    fs::path file = folder.path() / "store.sqlite";
    StageSetup setup{.dataFolder = folder.path()};
};

TEST_F(Saving, AFramesWritesReachTheFileTogetherAtItsEnd) {
    const char* const hostileKey = "'); DROP TABLE store; --";
    Stage stage(setup);
    store().setInt("gems", 8);
    store().setInt(hostileKey, -5);
    EXPECT_EQ(saved("gems"), 7);
    stage.step();
    EXPECT_EQ(saved("gems"), 8);
    EXPECT_EQ(saved(hostileKey), -5);
}

TEST_F(Saving, WhatIsNoNumberReadsAsAbsentAndIsLeftAlone) {
    // 99999999999 exceeds the 2147483647 that an int can hold, while the text '12' does read as
    // 12.
    outsider("INSERT INTO store VALUES('text', 'many'), ('huge', 99999999999), ('none', NULL), ('digits', '12')");
    const std::string before = *readFile(file);
    {
        Stage stage(setup);
        for (const char* key : {"text", "huge", "none"}) EXPECT_EQ(store().getInt(key, 3), 3);
        EXPECT_EQ(store().getInt("digits"), 12);
        stage.step();
    }
    EXPECT_EQ(*readFile(file), before);
}

TEST_F(Saving, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    const std::string whole = *readFile(file);
    int number = 0;
    // An empty file counts as damaged although SQLite itself would take it for a new database. The
    // last variant keeps an intact header and has filler after it.
    for (const std::string& damaged :
         {std::string("not a database, whatever else it may be"), std::string(), whole.substr(0, whole.size() / 2),
          whole.substr(0, 4096) + std::string(8192, 'x')}) {
        ASSERT_TRUE(replaceFile(file, damaged));
        Stage stage(setup);
        stage.expectProblem("the last good copy is used");
        EXPECT_EQ(store().getInt("gems"), 7);
        EXPECT_EQ(saved("gems"), 7);
        EXPECT_EQ(*readFile(file.string() + ".damaged-" + std::to_string(++number)), damaged);
    }
}

TEST_F(Saving, AFailedWriteIsReportedAndTriedAgain) {
    Stage stage(setup);
    {
        const auto lock = outsider("BEGIN EXCLUSIVE");
        store().setInt("gems", 8);
        stage.advance(2);
        stage.expectProblem("it will be tried again");
    }
    EXPECT_EQ(saved("gems"), 7);
    // The lock is gone and nothing sets the value again: the write that failed is repeated by the
    // store itself.
    stage.advance(2);
    EXPECT_EQ(saved("gems"), 8);
}

TEST_F(Saving, AFolderThatCannotBeWrittenIsReportedAtStart) {
    // No folder can exist below a regular file, so the value set here is held in memory only.
    Stage stage({.dataFolder = file / "below a file"});
    stage.expectProblem("cannot be written");
    store().setInt("gems", 1);
    stage.step();
    EXPECT_EQ(store().getInt("gems"), 1);
}

} // namespace
} // namespace vortland
