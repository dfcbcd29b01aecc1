/*
 * Shares pictures from the viewer and follows the export from the button to the host. The layers
 * are merged into vdscreenshot.png in the data folder, that file is copied into the export folder
 * under a name made of date and counter, and the host is given the copy's path. The counter is
 * kept in the settings as the next number to try, so it links one export to the next. The last
 * test breaks one stage at a time and checks how far the counter had moved by then.
 */
#include "GalleryApp.h"
#include "platform/gfx/Png.h"

#include <climits>

namespace quendrow {
namespace {

namespace fs = std::filesystem;

// Waits out the delay between the press and the copy, so a caller can look at the result straight
// away.
void share(GalleryApp& app) {
    app.press("btnshare.png");
    app.wait(0.5);
}

// Goes through a Settings object of its own on the data folder, so it reports what was stored and
// not what the running app remembers.
int storedCounter(const GalleryApp& app) {
    return Settings(app.data.path()).integer("vdsavecount", -1);
}

TEST(PictureExport, TheCopyIsNamedByTheDateItIsMadeAndHandedOverAfterHalfASecond) {
    GalleryApp app(drawings(2));
    app.view(kFirst);
    app.swipe(-200);
    app.press("btnshare.png");
    // The day changes between the press and the copy, and the later one counts. Month and day are
    // not padded but the counter is, to four digits: 2027, 3, 7 and 1 give 2027370001.
    app.clock.time.date = 20270307;
    // Back is ignored while the export is pending; the title below still reads 2 / 2.
    app.press("btnlistback.png");
    app.frames(27);
    EXPECT_THAT(app.labels(), Contains("Processing..."));
    EXPECT_THAT(app.host.calls, IsEmpty());

    app.frames();
    const Path copy = app.exports / "Quendrow/Talvish2027370001.png";
    EXPECT_THAT(app.host.calls, ElementsAre("getPath", "handOver " + copy.string()));
    EXPECT_THAT(app.labels(), ElementsAre("Today", "2 / 2"));
    EXPECT_EQ(readFile(copy), readFile(app.data / "vdscreenshot.png"));
    EXPECT_EQ(storedCounter(app), 2);

    // The line layer's black square lies over the colour in the corner at 0, 0. It is 20 pixels
    // wide, so i = 45 gives x = 5, y = 2.
    Image expected(640, 670, withAlpha(colorOfPicture(2)));
    for (int i = 0; i < 20 * 20; ++i)
        expected.at(i % 20, i / 20) = withAlpha(kBlack);
    EXPECT_EQ(loadPng(copy), expected);
}

TEST(PictureExport, TheCounterGoesOnFromWhereItWasStoredAndStartsOverAtItsEnd) {
    GalleryApp app(drawings(1));
    app.status().settings.set("vdsavecount", INT_MAX);
    // The scene is opened again so that the gallery starts out from the counter just set.
    app.open(SceneId::Gallery);
    app.view(kFirst);
    share(app);
    share(app);
    EXPECT_TRUE(fileExists(app.exports / "Quendrow/Talvish20263142147483647.png"));
    // After INT_MAX the counter goes back to 1 instead of overflowing.
    EXPECT_TRUE(fileExists(app.exports / "Quendrow/Talvish20263140001.png"));
}

TEST(PictureExport, AnEarlierExportOfTheSameNameIsPassedOver) {
    GalleryApp app(drawings(1));
    app.exports.put("Quendrow/Talvish20263140001.png", bytesOf("earlier"));
    app.view(kFirst);
    share(app);
    EXPECT_EQ(readFile(app.exports / "Quendrow/Talvish20263140001.png"), bytesOf("earlier"));
    EXPECT_TRUE(fileExists(app.exports / "Quendrow/Talvish20263140002.png"));
    // Number 1 was taken and 2 was used, so 3 is the next to try.
    EXPECT_EQ(storedCounter(app), 3);
}

TEST(PictureExport, AFailureIsToldAndNothingIsHandedOverOrLeftBehind) {
    struct Case {
        const char* name;
        void (*breakIt)(GalleryApp&);
        int counter;
    };
    // The counter is 2 after the first, successful share. A failure at the folder or the
    // screenshot still uses up a number and leaves 3, whereas a missing layer stops the export
    // before the counter moves.
    const std::array<Case, 4> cases{{
        {"no folder", [](GalleryApp& app) { app.host.exportFolder.reset(); }, 3},
        {"no subfolder", [](GalleryApp& app) { app.host.exportFolder = app.data.path(); }, 3},
        {"screenshot cannot be written",
         [](GalleryApp& app) { fs::create_directory(app.data / "vdscreenshot.png.quendrow-new.tmp"); }, 3},
        {"layer missing", [](GalleryApp& app) { removeFile(app.data / "cimage000002_d.png"); }, 2},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GalleryApp app(drawings(2));
        app.view(kFirst);
        share(app);
        app.host.calls.clear();

        // Broken only now, so that a good copy and a screenshot of picture 1 already exist and
        // could be mistaken for the result of the second share.
        c.breakIt(app);
        app.swipe(-200);
        share(app);
        EXPECT_THAT(app.labels(), ElementsAre("Today", "2 / 2", "Not shared"));
        // Each also accepts an empty list, which covers a failure that comes before the host is
        // asked for its folder. What it rules out is a handOver.
        EXPECT_THAT(app.host.calls, Each("getPath"));
        EXPECT_EQ(std::distance(fs::directory_iterator(app.exports / "Quendrow"), {}), 1);
        // The screenshot of picture 1 must not be left in place. It may have been replaced or be
        // gone, since a file that cannot be read compares unequal too.
        EXPECT_NE(readFile(app.data / "vdscreenshot.png"),
                  readFile(app.exports / "Quendrow/Talvish20263140001.png"));
        EXPECT_EQ(storedCounter(app), c.counter);

        app.press("btndiacancel.png");
        app.swipe(200);
        EXPECT_THAT(app.labels(), ElementsAre("Today", "1 / 2"));
    }
}

} // namespace
} // namespace quendrow
