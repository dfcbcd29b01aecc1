#pragma once

#include "app/FData.h"
#include "platform/system/Clock.h"
#include "platform/system/Files.h"

namespace quendrow {

/// The list of saved pictures, in an SQLite file. Each operation opens the file, runs one statement and
/// closes it again. Failures are logged; a damaged file is never deleted or overwritten.
class PictureRegistry {
public:
    PictureRegistry(const Path& writableFolder, const Clock& clock)
        : pictureDbPath(writableFolder / "savedb.sqlite"), clock_(clock) {}

    const Path pictureDbPath;

    /// Creates the file and its table where they are missing. True when the file opened.
    bool openDB() const;

    /// These say whether they worked. Adding and updating stamp the row with the present time.
    [[nodiscard]] bool addDB(int itype, int inumber, int ifnumber) const;
    [[nodiscard]] bool updateDB(int ID, int itype, int inumber, int ifnumber) const;
    [[nodiscard]] bool deleteDB(int ID) const;

    /// These give 0 when there is no such row or the registry cannot be read.
    int countColumn() const;
    int lastColID() const;
    /// The row's file number.
    int getRecordFromID(int ID) const;

    bool usesFileNumber(int ifnumber) const;
    std::optional<FData> row(int ID) const;
    /// The newest day first, in no particular order within a day.
    std::vector<FData> rowsByDate() const;

private:
    const Clock& clock_;
};

} // namespace quendrow
