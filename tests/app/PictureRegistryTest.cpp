/*
 * Runs the picture registry against a real SQLite file in a temporary folder. The fixture builds a
 * registry on that folder and a clock set by hand but does not open it, so a test calls openDB()
 * itself before it expects a write to succeed. One test follows rows through adding, updating and
 * deleting, and another compares the stored schema. The other two check that missing or damaged
 * storage makes writes fail with a logged line and reads come back empty.
 */
#include "app/PictureRegistry.h"

#include "platform/system/Owned.h"
#include "support/Matchers.h"
#include "support/Sandbox.h"

#include <sqlite3.h>

namespace quendrow {
namespace {

struct Registry : testing::Test {
    TempFolder folder;
    SetClock clock;
    LogCapture log;
    PictureRegistry registry{folder.path(), clock};

    void expectUnusable(const PictureRegistry& broken) {
        // Lines left by openDB() or by an earlier round would spoil the count below.
        log.lines.clear();
        // The chain goes on only while each call returns false, so three logged lines also prove
        // that all three writes were tried.
        EXPECT_FALSE(broken.addDB(kColoring, 1, 1) || broken.updateDB(1, kColoring, 1, 1) ||
                     broken.deleteDB(1));
        EXPECT_THAT(log.lines, testing::AllOf(testing::SizeIs(3), Each(HasSubstr("savedb.sqlite"))));
        EXPECT_EQ(broken.countColumn(), 0);
        EXPECT_EQ(broken.lastColID(), 0);
        EXPECT_THAT(broken.rowsByDate(), IsEmpty());
    }
};

TEST_F(Registry, RowsAreStampedWhenWrittenAndIdsAreNeverUsedAgain) {
    ASSERT_TRUE(registry.openDB());
    EXPECT_EQ(registry.lastColID(), 0);
    clock.time = {20150303, 50709};
    ASSERT_TRUE(registry.addDB(kColoring, 7, 11) && registry.addDB(kDrawing, 0, 12) &&
                registry.addDB(kDrawing, 0, 13));
    clock.time = {20150304, 5};
    // Opening again must keep the rows. Only row 2 gets the new stamp.
    ASSERT_TRUE(registry.openDB() && registry.updateDB(2, kColoring, 8, 14) && registry.deleteDB(3));

    // The later date comes first although its isec, 5, is less than 50709.
    EXPECT_THAT(registry.rowsByDate(), ElementsAre(FData{2, kColoring, 8, 14, 20150304, 5},
                                                   FData{1, kColoring, 7, 11, 20150303, 50709}));
    EXPECT_EQ(registry.row(1), registry.rowsByDate().back());
    EXPECT_EQ(registry.countColumn(), 2);
    // With row 3 gone the last id is 2, and the update gave that row file number 14.
    EXPECT_EQ(registry.getRecordFromID(registry.lastColID()), 14);
    EXPECT_TRUE(registry.usesFileNumber(11));

    EXPECT_EQ(registry.getRecordFromID(3), 0);
    EXPECT_FALSE(registry.row(3) || registry.usesFileNumber(13) || registry.updateDB(3, kDrawing, 0, 13));
    // The highest id left is 2, but autoincrement remembers 3, so the new row gets 4.
    ASSERT_TRUE(registry.addDB(kDrawing, 0, 15));
    EXPECT_EQ(registry.lastColID(), 4);
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(Registry, TheTableIsMadeAsInTheRegistriesAlreadyOutThere) {
    ASSERT_TRUE(registry.openDB());
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open_v2(registry.pictureDbPath.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    const Owned<sqlite3, sqlite3_close> database(connection);
    std::string schema;
    sqlite3_exec(
        connection, "select sql from sqlite_master where name = 'dbDrell'",
        [](void* text, int, char** values, char**) {
            *static_cast<std::string*>(text) = values[0] ? values[0] : "";
            return 0;
        },
        &schema, nullptr);
    // SQLite keeps the statement's own text, less its "IF NOT EXISTS".
    const std::string gap(45, ' ');
    EXPECT_EQ(schema, "CREATE TABLE dbDrell(" + gap + "ID integer primary key autoincrement," + gap +
                          "itype integer," + gap + "inumber integer," + gap + "ifnumber integer," + gap +
                          "idate integer," + gap + "isec integer)");
}

TEST_F(Registry, WithoutItsFolderOrItsTableEveryWriteReportsFailure) {
    const PictureRegistry nowhere(folder / "absent", clock);
    EXPECT_FALSE(nowhere.openDB());
    expectUnusable(nowhere);
    // This registry has its folder, but openDB() was never called, so there is no table.
    expectUnusable(registry);
}

TEST_F(Registry, ADamagedFileIsLoggedAndLeftAsItIs) {
    ASSERT_TRUE(registry.openDB() && registry.addDB(kColoring, 7, 1));
    const Bytes whole = readFile(registry.pictureDbPath).value_or(Bytes());
    Bytes scribbled = whole;
    // SQLite's header takes the first 100 bytes. Keeping it leaves a file that still looks like a
    // database but has no readable page.
    std::fill(scribbled.begin() + 100, scribbled.end(), 0xAB);
    for (const Bytes& damaged :
         {bytesOf("a shopping list"), Bytes(whole.begin(), whole.begin() + 2000), scribbled}) {
        folder.put("savedb.sqlite", damaged);
        registry.openDB();
        expectUnusable(registry);
        EXPECT_EQ(readFile(registry.pictureDbPath), damaged);
    }
}

} // namespace
} // namespace quendrow
