/*
 * Deletes pictures through the gallery's own buttons, both from the list, where a hold and further
 * taps tick them, and from the viewer, which deletes the one it shows. A test builds a GalleryApp
 * from rows, selects, calls confirmTrash and then compares three things that have to agree: the
 * rows left in the registry, the files left in the data folder and what is on screen. Pictures are
 * told apart on screen by colorOfPicture, which takes the file number and not the ID.
 */
#include "GalleryApp.h"

#include <climits>

namespace quendrow {
namespace {

// Sorted by ID, so that the checks do not depend on the order by date in which the registry
// returns its rows.
std::vector<int> storedIds(GalleryApp& app) {
    std::vector<int> ids;
    for (const FData& row : app.status().registry.rowsByDate())
        ids.push_back(row.ID);
    std::ranges::sort(ids);
    return ids;
}

TEST(PictureDeletion, TickedPicturesGoWithTheirFilesAndAnEmptiedDay) {
    // These IDs must not be mistaken for each other, or for "no picture".
    GalleryApp app({{10001, kColoring, 1, 1, 20260314, 9},
                    {1, kColoring, 1, 2, 20260314, 8},
                    {0, kDrawing, 0, 3, 20260313, 7},
                    {INT_MAX, kColoring, 1, 4, 20260312, 6}});
    // The hold ticks picture 3, the only one of its day, and the tap adds picture 2. With that day
    // gone the day below moves up, which is why picture 4 is later found at this same point.
    app.hold({110, 453});
    app.tap(kSecond);
    app.confirmTrash();

    EXPECT_THAT(storedIds(app), ElementsAre(10001, INT_MAX));
    EXPECT_THAT(app.data.list(), ElementsAre("cimage000001.png", "cimage000004.png", "savedb.sqlite",
                                             "scimage000001.png", "scimage000004.png"));
    EXPECT_THAT(app.labels(), ElementsAre("Today", "3 . 12", "2 paintings"));
    EXPECT_EQ(app.colorAt(kFirst), colorOfPicture(1));
    EXPECT_EQ(app.colorAt({110, 453}), colorOfPicture(4));
    EXPECT_FALSE(app.spriteOf("checkno.png"));
    EXPECT_EQ(app.audio.heard, std::vector<std::string>(3, "s_menu.mp3"));
    // A deletion does not lower pictureCount: it is still 4 with two rows left.
    EXPECT_EQ(app.status().pictureCount, 4);
}

TEST(PictureDeletion, ATickOutlastsScrollingAndAShorterListIsPulledBack) {
    GalleryApp app(drawings(22));
    app.hold(kFirst);
    // Takes the ticked thumbnail out of view, so its tick mark has no sprite when the deletion
    // starts.
    for (int i = 0; i < 3; ++i)
        app.drag({320, 150}, {320, 850});
    app.wait(2);
    EXPECT_EQ(app.scrollPos(), 1119);
    EXPECT_FALSE(app.spriteOf("checkyes.png"));
    app.confirmTrash();
    EXPECT_EQ(storedIds(app).front(), 2);
    // With three thumbnails to a row, 22 pictures need 8 rows and 21 need 7. The list was at its
    // end, so it has to give back the 230 units of the lost row.
    EXPECT_EQ(app.scrollPos(), 1119 - 230);
}

TEST(PictureDeletion, TheViewerMovesToTheOlderThenTheNewerPictureAndClosesAfterTheLast) {
    GalleryApp app(drawings(3));
    app.view(kFirst);
    app.swipe(-200);
    app.confirmTrash();
    EXPECT_EQ(app.title(), "2 / 2");
    EXPECT_EQ(app.colorAt(kMiddle), colorOfPicture(3));
    app.swipe(200);
    EXPECT_EQ(app.colorAt(kMiddle), colorOfPicture(1));
    app.swipe(-200);
    // Picture 3 is now the last one, so there is no older picture to move to and the viewer falls
    // back to picture 1.
    app.confirmTrash();
    EXPECT_EQ(app.title(), "1 / 1");
    EXPECT_EQ(app.colorAt(kMiddle), colorOfPicture(1));

    app.confirmTrash();
    EXPECT_THAT(app.labels(), ElementsAre("0 painting"));
    EXPECT_FALSE(app.strip());
    EXPECT_TRUE(app.spriteOf("btnhome.png"));
    EXPECT_THAT(app.data.list(), ElementsAre("savedb.sqlite"));
}

TEST(PictureDeletion, TheQuestionLocksTheGalleryAndNoChangesNothing) {
    GalleryApp app(drawings(12));
    // Ticked once, before the loop: neither answer may take the tick away, or the second round
    // would find no trash button to press.
    app.hold(kFirst);
    for (const char* answer : {"btndiano.png", "btndiacancel.png"}) {
        // The first finger is pulling the list down when a second one opens the dialog.
        app.down(kThird);
        app.move(kThird - Point(0, 20));
        app.move(kThird - Point(0, 200));
        app.tap(app.placeOf("btntrash.png"), 1);
        app.up(kThird);
        app.tap(kThird);
        app.press("btnhome.png");
        app.press("btnlistback.png");
        EXPECT_THAT(app.labels(), Contains("Delete?"));
        app.press(answer);
        app.wait(2);
        EXPECT_THAT(app.labels(), ElementsAre("Today", "12 paintings"));
        EXPECT_EQ(app.scrollPos(), 0);
        EXPECT_THAT(app.placeOf("checkyes.png"), IsAt(164, 765));
    }
    EXPECT_EQ(storedIds(app).size(), 12);
}

TEST(PictureDeletion, APictureWhoseRowWillNotGoKeepsItsFilesAndItsPlace) {
    GalleryApp app(drawings(3));
    // SQLite now refuses to delete row 1 while the other rows can still go, so one confirmed
    // deletion partly succeeds.
    runSql(app, "create trigger stuck before delete on dbDrell when old.ID = 1 "
                "begin select raise(fail, 'stuck'); end");
    app.hold(kFirst);
    app.tap(kSecond);
    app.confirmTrash();
    EXPECT_EQ(app.title(), "2 paintings");
    // Row 2 did go, so picture 3 moves up behind the picture that stayed.
    EXPECT_EQ(app.colorAt(kSecond), colorOfPicture(3));

    app.view(kFirst);
    app.confirmTrash();
    EXPECT_EQ(app.title(), "1 / 2");
    EXPECT_EQ(app.colorAt(kMiddle), colorOfPicture(1));
    EXPECT_THAT(storedIds(app), ElementsAre(1, 3));
    // A drawing has four files, and all of them must survive while its row does.
    EXPECT_THAT(app.data.list(), Contains(HasSubstr("000001")).Times(4));
    EXPECT_THAT(app.log.lines, ElementsAre(HasSubstr("stuck"), HasSubstr("stuck")));
}

} // namespace
} // namespace quendrow
