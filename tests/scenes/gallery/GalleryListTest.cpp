/*
 * Plays through the gallery's list with real touches on a GalleryApp, which opens the scene on a
 * made-up registry and clears the sounds heard. Each test taps, holds or drags, lets time pass,
 * and then compares labels, sprites and the scroll position, which is 0 at the top and grows as
 * the list moves up. A tap that opens a picture is recognised by the viewer's title, such as 5 /
 * 60.
 */
#include "GalleryApp.h"
#include "scenes/shell/MenuS.h"

namespace quendrow {
namespace {

TEST(GalleryList, ShowsThePicturesUnderTheirDays) {
    GalleryApp app(drawings(3, 2));
    EXPECT_THAT(app.labels(), ElementsAre("Today", "3 . 13", "3 paintings"));
    EXPECT_EQ(app.colorAt(kFirst), colorOfPicture(1));
    EXPECT_EQ(app.colorAt(kSecond), colorOfPicture(2));
    // Two pictures fill the first day, so the third starts a new day, with its row at 453.
    EXPECT_EQ(app.colorAt({110, 453}), colorOfPicture(3));
    EXPECT_FALSE(app.spriteOf("btntrash.png"));
    EXPECT_THAT(app.log.lines, IsEmpty());
}

TEST(GalleryList, AnEmptyOneSpringsBackAndLeadsHome) {
    GalleryApp app({});
    EXPECT_THAT(app.labels(), ElementsAre("0 painting"));
    app.drag({320, 300}, {320, 700});
    app.wait(2);
    EXPECT_EQ(app.scrollPos(), 0);
    EXPECT_FALSE(app.spriteOf("scrollbar.png"));

    app.press("btnhome.png");
    app.settle();
    EXPECT_TRUE(dynamic_cast<MenuS*>(&app.scene()));
    EXPECT_THAT(app.audio.heard, ElementsAre("s_menu.mp3"));
}

TEST(GalleryList, SurvivesARegistryThatChangedSinceItWasCounted) {
    GalleryApp app(drawings(5));
    // The stored count is made wrong on purpose. The title must follow the five rows that were
    // read, not this number.
    app.status().pictureCount = 2;
    app.open(SceneId::Gallery);
    app.view(kFourth);
    EXPECT_EQ(app.title(), "4 / 5");

    app.data.put("savedb.sqlite", bytesOf("not a database, by any means"));
    app.open(SceneId::Gallery);
    app.view(kFirst);
    // With an unreadable database there is no thumbnail to open, and the label falls back on the
    // stored count.
    EXPECT_THAT(app.labels(), ElementsAre("2 paintings"));
}

TEST(GalleryList, ALongListHasNodesOnlyNearTheScreenAndNoGapAtItsEdges) {
    GalleryApp app(drawings(90));
    const auto expectFullScreen = [&] {
        // Down the first column, wherever a thumbnail should be.
        const Image screen = app.screenshot();
        for (int y = 95; y < 865; y += 10) {
            const float depth = 707 + app.scrollPos() - y;
            // The nearest row to this height. At scroll position 0 and y 95 the depth is 612,
            // which is 78 short of row 3 at 690, so picture 10 must show there.
            const int row = static_cast<int>(std::round(depth / 230));
            if (row >= 0 && row < 30 && std::abs(depth - row * 230) < 90) {
                // Screenshot rows count from the top, scene heights from the bottom. The assertion
                // leaves the lambda alone, not the test.
                ASSERT_EQ(screen.at(110, 959 - y), withAlpha(colorOfPicture(1 + 3 * row))) << app.scrollPos();
            }
        }
        EXPECT_LT(app.scene().flatten().size(), 150);
    };
    // The single step back checks that rows which had left the screen are made again. The others
    // add up to more than the list's length, so it is pulled past its end.
    for (const float distance : {700, 700, 700, -700, 700, 700, 700, 700, 700, 700, 700, 700, 700}) {
        app.drag({320, 480 - distance / 2}, {320, 480 + distance / 2});
        expectFullScreen();
    }
    app.wait(2);
    // The thirtieth row is at 707 - 29 * 230, and the list ends 126 lower, on top of the bar.
    EXPECT_EQ(app.scrollPos(), 5963 + 126 + 90);
    expectFullScreen();
}

TEST(GalleryList, ReturnsToAPictureThatWasReopenedAndNotSaved) {
    struct Case {
        SceneId from;
        bool saved;
        int ID;
        float scrollPos;
    };
    GalleryApp app(drawings(30));
    // Picture 13 is in row 4, at 707 - 4 * 230 = -213, so 693 brings it to the middle at 480.
    // Picture 30 would need 1843 but stops at the list's end, and picture 2 would need less than
    // 0.
    for (const Case& c :
         {Case{SceneId::Coloring, false, 13, 480 + 213}, Case{SceneId::Drawing, false, 30, 1579},
          Case{SceneId::Drawing, false, 2, 0}, Case{SceneId::Drawing, false, 99, 0},
          Case{SceneId::Coloring, true, 13, 0}, Case{SceneId::Menu, false, 13, 0}}) {
        app.status().currentSceneId = c.from;
        app.status().pictureSaved = c.saved;
        app.status().openPictureId = c.ID;
        app.status().pictureIndex = 7;
        app.open(SceneId::Gallery);
        EXPECT_EQ(app.scrollPos(), c.scrollPos) << c.ID;
        EXPECT_EQ(app.status().pictureIndex, 0);
    }
}

TEST(GalleryList, APressDarkensAfterAMomentUntilItBecomesADrag) {
    GalleryApp app(drawings(12));
    app.down(kSecond);
    app.frames(3);
    EXPECT_FALSE(app.spriteOf("bgtransblack.png"));
    app.move(kSecond + Point(0, 16));
    EXPECT_THAT(app.placeOf("bgtransblack.png"), IsAt(320, 707));

    app.move(kSecond + Point(0, 17));
    // Sixteen points still count as a press and seventeen begin the drag. The list moves from
    // there on, so 47 - 17 gives 30.
    app.move(kSecond + Point(0, 47));
    app.wait(1);
    EXPECT_FALSE(app.spriteOf("bgtransblack.png"));
    EXPECT_FALSE(app.spriteOf("checkyes.png"));
    EXPECT_EQ(app.scrollPos(), 30);
}

TEST(GalleryList, OnlyATapOfTheFirstFingerOnOneThumbnailOpensIt) {
    GalleryApp app(drawings(60));
    app.drag(kFirst, kSecond);
    // A drag that begins this low must leave the list where it is.
    app.drag({320, 99}, {320, 600});
    // While the first finger rests elsewhere, a tap by a second one must open nothing.
    app.down({5, 860}, 0);
    app.tap(kFirst, 1);
    app.up({5, 860}, 0);
    app.wait(0.5);
    EXPECT_EQ(app.scrollPos(), 0);

    // A tap during a fling only stops it.
    app.down({320, 200});
    app.move({320, 230});
    app.move({320, 260});
    app.up({320, 260});
    app.frames(5);
    const float caughtAt = app.scrollPos();
    // Picture 5 is one row below picture 2, hence 230 lower, and the scroll has raised it by
    // caughtAt.
    app.view(kSecond + Point(0, caughtAt - 230));
    EXPECT_GT(caughtAt, 100);
    EXPECT_EQ(app.scrollPos(), caughtAt);
    EXPECT_THAT(app.audio.heard, IsEmpty());

    app.view(kSecond + Point(0, caughtAt - 230));
    EXPECT_EQ(app.title(), "5 / 60");
}

TEST(GalleryList, HoldingStartsDeleteModeWhereTapsTick) {
    GalleryApp app(drawings(3));
    app.down(kSecond);
    // The hold takes effect on the 48th frame, and lifting the finger afterwards must not undo the
    // tick.
    app.frames(47);
    EXPECT_FALSE(app.spriteOf("checkyes.png"));
    app.frames();
    app.up(kSecond);
    EXPECT_THAT(app.placeOf("checkyes.png"), IsAt(320 + 54, 707 + 58));
    EXPECT_THAT(app.placeOf("btntrash.png"), IsAt(640 - 68.112, 915));

    // Taking away the last tick also takes away the trash button.
    app.tap(kSecond);
    EXPECT_FALSE(app.spriteOf("checkyes.png"));
    EXPECT_FALSE(app.spriteOf("btntrash.png"));
    app.hold(kFirst);
    EXPECT_THAT(app.placeOf("checkyes.png"), IsAt(110 + 54, 707 + 58));
    EXPECT_TRUE(app.spriteOf("btntrash.png"));
    EXPECT_THAT(app.audio.heard, IsEmpty());

    app.press("btnlistback.png");
    for (const char* gone : {"checkyes.png", "checkno.png", "btntrash.png", "btnlistback.png"})
        EXPECT_FALSE(app.spriteOf(gone)) << gone;
    app.view(kThird);
    EXPECT_EQ(app.title(), "3 / 3");
}

} // namespace
} // namespace quendrow
