/*
 * Fills an app with saved pictures without painting them, by writing rows into the database and
 * matching files into the data folder. Rows made by pictureRows go to putPictures, which inserts
 * them, writes the files and then opens the menu, so that the app reads its count and last file
 * number again. Each picture is one flat colour worked out from its file number, so a test can
 * tell which picture it sees.
 */
#include "support/SavedPictures.h"

#include "app/PictureFormat.h"
#include "app/SavedPictureFiles.h"
#include "platform/gfx/Png.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>

namespace quendrow {
namespace {

constexpr unsigned kColors = 8;
constexpr int kSketchDot = 20;

// Goes through real calendar days so that months and years are crossed correctly: 14 days before
// 20260314 is 20260228.
int daysBefore(int date, int count) {
    using namespace std::chrono;
    const CalendarDate start(date);
    const year_month_day then = sys_days(year(start.year) / start.month / start.day) - days(count);
    return static_cast<int>(int(then.year()) * 10000 + unsigned(then.month()) * 100 + unsigned(then.day()));
}

Bytes pngOf(const Image& image) {
    auto png = encodePng(image);
    if (!png)
        throw std::runtime_error("cannot encode a picture");
    return std::move(*png);
}

void putFiles(const TestApp& app, const std::vector<FData>& rows) {
    const PictureFormat& format = kPictureFormats[app.platformType];
    const glm::ivec2 thumb = format.thumbnailSize();
    Image sketch(format.canvasWidth, format.canvasHeight);
    // A black square in the top left corner, shared by all drawings.
    for (int row = 0; row < kSketchDot; ++row)
        std::fill_n(&sketch.at(0, row), kSketchDot, withAlpha(kBlack));
    const Bytes sketchLayer = pngOf(sketch);

    // Encoded once for each colour, so that a thousand pictures are quick to make.
    std::array<Bytes, kColors> layers, thumbnails;
    for (const FData& row : rows) {
        // Must repeat just as colorOfPicture does, or pictures would share the wrong colour.
        const unsigned kind = row.ifnumber % kColors;
        if (layers[kind].empty()) {
            const Rgba color = withAlpha(colorOfPicture(row.ifnumber));
            layers[kind] = pngOf(Image(format.canvasWidth, format.canvasHeight, color));
            thumbnails[kind] = pngOf(Image(thumb.x, thumb.y, color));
        }
        // With an empty folder the paths are bare names, which `put` then places in the data
        // folder.
        const SavedPictureFiles files({}, row.ifnumber);
        app.data.put(files.colorLayer, layers[kind]);
        app.data.put(files.thumbnail, thumbnails[kind]);
        if (row.itype == kDrawing) {
            app.data.put(files.sketchLayer, sketchLayer);
            app.data.put(files.fillMap, {});
        }
    }
}

} // namespace

Rgb colorOfPicture(int fileNumber) {
    // The three lowest bits choose the channels: 5 gives 230, 110, 230, and 13 gives the same.
    const auto channel = [&](int bit) -> std::uint8_t { return (fileNumber & bit) != 0 ? 230 : 110; };
    return {channel(1), channel(2), channel(4)};
}

std::vector<FData> pictureRows(int itype, int count, int perDay) {
    std::vector<FData> rows(count);
    for (int i = 0; i < count; ++i)
        rows[i] = {i + 1, itype, 1, i + 1, daysBefore(SetClock().time.date, i / perDay), count - i};
    return rows;
}

void putPictures(TestApp& app, const std::vector<FData>& rows) {
    app.status().registry.openDB();
    // One transaction for all rows, since SQLite would otherwise commit each insert to disk by
    // itself.
    std::string sql = "begin;";
    for (const FData& row : rows)
        sql += fmt::format("insert into dbDrell values({}, {}, {}, {}, {}, {});", row.ID, row.itype,
                           row.inumber, row.ifnumber, row.idate, row.isec);
    runSql(app, sql + "commit;");
    putFiles(app, rows);
    app.open(SceneId::Menu);
}

void runSql(TestApp& app, const std::string& sql) {
    sqlite3* connection = nullptr;
    sqlite3_open(app.status().registry.pictureDbPath.c_str(), &connection);
    // Closes the connection on the way out, also when the throw below leaves early; the exception
    // has copied the message by then.
    const Owned<sqlite3, sqlite3_close> database(connection);
    if (sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(connection));
}

} // namespace quendrow
