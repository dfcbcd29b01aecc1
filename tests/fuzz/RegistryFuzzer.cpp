// Any bytes as the picture registry: reading it, as the menu, the gallery and a reopened picture do, ends in
// time and never changes the file; the gallery can lay out and forget every row it gives; and then a new row
// can be tried without harm.

#include "Fuzz.h"
#include "app/GameStatus.h"
#include "scenes/gallery/GridPlan.h"
#include "support/Sandbox.h"

QUENDROW_FUZZ_ENTRY {
    using namespace quendrow;
    static const TempFolder folder;
    const LogCapture quiet;
    const SetClock clock;
    const ByteView file(data, size);
    std::filesystem::remove(folder / "savedb.sqlite-journal");
    folder.put("savedb.sqlite", file);

    const Device device = deviceOf(kAllDevices[size % kAllDevices.size()]);
    GameStatus status(device, folder.path(), clock);
    status.countPictures();
    GalleryRows rows;
    rows.getData(status.registry);
    for (int i = 0; i < rows.recordCount(); ++i) {
        const FData& record = rows[i];
        promise(record.itype != kDeletedPicture, "the gallery passes over deleted rows");
        (void)status.registry.row(record.ID);
        (void)status.registry.usesFileNumber(record.ifnumber);
        (void)dayLabelText(record.idate, clock.time.date);
    }
    promise(planGrid(rows.dateGroups(), device).places.size() == static_cast<std::size_t>(rows.recordCount()),
            "the grid has a place for each picture");
    const std::optional<Bytes> after = readFile(folder / "savedb.sqlite");
    promise(after && std::ranges::equal(*after, file), "reading leaves the file as it was");

    while (rows.has(0))
        rows.erase(0);
    promise(rows.dateGroups().empty(), "no day is left without its pictures");

    if (status.registry.openDB())
        (void)status.registry.addDB(kColoring, 1, status.lastFileNumber);
    return 0;
}
