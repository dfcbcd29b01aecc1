#include "app/PictureRegistry.h"

#include "platform/system/Log.h"
#include "platform/system/Owned.h"

#include <sqlite3.h>

#include <array>

namespace quendrow {
namespace {

// A file can bring a view or a trigger that never ends. Listing 100,000 pictures takes under half of this.
constexpr int kMostStatementSteps = 5'000'000;

/// No statement yields more columns than the table has; those that it does not yield read as 0.
using Columns = std::array<int, 6>;

struct Outcome {
    bool opened = false;
    bool worked = false;
    int changes = 0;
    std::vector<Columns> rows;

    int value() const { return rows.empty() ? 0 : rows.back()[0]; }
};

/// Only integers are ever formatted into a statement, so nothing from outside can change its meaning.
Outcome run(const Path& file, const std::string& sql) {
    Outcome outcome;
    sqlite3* connection = nullptr;
    outcome.opened = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                     nullptr) == SQLITE_OK;
    const Owned<sqlite3, sqlite3_close> database(connection);
    if (outcome.opened)
        sqlite3_progress_handler(
            connection, kMostStatementSteps, [](void*) { return 1; }, nullptr);

    sqlite3_stmt* prepared = nullptr;
    if (outcome.opened && sqlite3_prepare_v2(connection, sql.c_str(), -1, &prepared, nullptr) == SQLITE_OK) {
        const Owned<sqlite3_stmt, sqlite3_finalize> statement(prepared);
        int result = sqlite3_step(prepared);
        for (; result == SQLITE_ROW; result = sqlite3_step(prepared)) {
            Columns& columns = outcome.rows.emplace_back();
            for (int i = 0; i < std::min<int>(sqlite3_column_count(prepared), columns.size()); ++i)
                columns[i] = sqlite3_column_int(prepared, i);
        }
        outcome.worked = result == SQLITE_DONE;
        outcome.changes = sqlite3_changes(connection);
    }
    if (!outcome.worked)
        logError("picture registry {}: {}", file.string(), sqlite3_errmsg(connection));
    return outcome;
}

} // namespace

bool PictureRegistry::openDB() const {
    // A process killed early in a write leaves a journal, which SQLite clears only with its next write.
    if (fileExists(pictureDbPath.string() + "-journal"))
        run(pictureDbPath, "pragma user_version = 0");
    // SQLite stores this text, blanks and all, so it stays the same as in the registries already out there.
    return run(pictureDbPath,
               fmt::format("create table IF NOT EXISTS dbDrell({0}"
                           "ID integer primary key autoincrement,{0}itype integer,{0}"
                           "inumber integer,{0}ifnumber integer,{0}idate integer,{0}isec integer)",
                           std::string(45, ' ')))
        .opened;
}

bool PictureRegistry::addDB(int itype, int inumber, int ifnumber) const {
    const LocalTime now = clock_.now();
    return run(pictureDbPath,
               fmt::format(
                   "insert into dbDrell(itype, inumber, ifnumber, idate, isec) values({}, {}, {}, {}, {})",
                   itype, inumber, ifnumber, now.date, now.seconds))
        .worked;
}

bool PictureRegistry::updateDB(int ID, int itype, int inumber, int ifnumber) const {
    const LocalTime now = clock_.now();
    const Outcome outcome = run(
        pictureDbPath,
        fmt::format(
            "update dbDrell set itype = {}, inumber = {}, ifnumber = {}, idate = {}, isec = {} where ID = {}",
            itype, inumber, ifnumber, now.date, now.seconds, ID));
    return outcome.worked && outcome.changes > 0;
}

bool PictureRegistry::deleteDB(int ID) const {
    return run(pictureDbPath, fmt::format("delete from dbDrell where ID = {}", ID)).worked;
}

int PictureRegistry::countColumn() const {
    return run(pictureDbPath, "Select count(*) from dbDrell").value();
}

int PictureRegistry::lastColID() const {
    return run(pictureDbPath, "Select max(ID) from dbDrell").value();
}

int PictureRegistry::getRecordFromID(int ID) const {
    return run(pictureDbPath, fmt::format("Select ifnumber from dbDrell where ID = {}", ID)).value();
}

bool PictureRegistry::usesFileNumber(int ifnumber) const {
    return run(pictureDbPath, fmt::format("Select count(*) from dbDrell where ifnumber = {}", ifnumber))
               .value() > 0;
}

std::optional<FData> PictureRegistry::row(int ID) const {
    const Outcome outcome =
        run(pictureDbPath,
            fmt::format("Select iType, iNumber, iFNumber, iDate, isec from dbDrell where ID = {}", ID));
    if (outcome.rows.empty())
        return std::nullopt;
    const Columns& c = outcome.rows.back();
    return FData{ID, c[0], c[1], c[2], c[3], c[4]};
}

std::vector<FData> PictureRegistry::rowsByDate() const {
    std::vector<FData> rows;
    for (const Columns& c : run(pictureDbPath, "Select * from dbDrell order by idate desc").rows)
        rows.push_back({c[0], c[1], c[2], c[3], c[4], c[5]});
    return rows;
}

} // namespace quendrow
