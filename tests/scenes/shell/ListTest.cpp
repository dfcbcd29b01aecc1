/*
 * Plays taps, drags and cancelled touches on the picture list and checks which item opens, how far
 * the list has scrolled and when a pressed item darkens. The fixture starts with the list open;
 * whether it was left is told by the scene on show, and the item then comes from the shared
 * status. Scroll positions are read from the list's own layer, so the list must still be on show
 * for that.
 */
#include "scenes/shell/ListS.h"
#include "support/Matchers.h"
#include "support/TestApp.h"

namespace quendrow {
namespace {

using enum PlatformType;

constexpr int kListLayerTag = 100;
constexpr int kThumbTag = 401;

float scrolledBy(TestApp& app) {
    return app.scene().childByTag(kListLayerTag)->position.y;
}

/// The list on the wide tablet, whose item 4 is at (382, 640).
struct PictureList : testing::Test {
    static constexpr Point kItem4{382, 640};
    TestApp app;

    PictureList() { app.open(SceneId::List); }

    /// The item that the list was left for, if it was left.
    std::optional<int> opened() {
        // The status holds an index even while the list is open, so it counts only once another
        // scene has taken over.
        return dynamic_cast<ListS*>(&app.scene()) ? std::nullopt : std::optional(app.status().pictureIndex);
    }
    const Sprite* highlight() { return app.spriteOf("bgtransblack.png"); }
};

TEST(PictureListLayout, EveryDeviceScrollsBackToThePictureJustColoured) {
    struct Case {
        PlatformType type;
        Point firstPicture;
        float thumbLength, thumbTopY, toPicture30, scrollMax;
    };
    for (const Case& c :
         {Case{Phone, {320, 826}, 160, 876, 1999, 3770}, Case{PhoneHD, {370, 1159}, 247, 1207, 2468, 4656},
          Case{Pad, {373, 1025}, 211, 1091, 2425, 4550}, Case{Pad9, {382, 880}, 184, 928, 2067, 3896}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        TestApp app(c.type);
        app.skipIntro();
        const auto comingFrom = [&](SceneId scene, int picture) {
            // The list scrolls according to the scene and picture it is reached from, so both are
            // set before it opens.
            app.status().currentSceneId = scene;
            app.status().pictureIndex = picture;
            app.open(SceneId::List);
            return scrolledBy(app);
        };
        // The last picture would need more than the list can scroll. On Pad9, with three items to
        // a row and rows 240 apart, it is nine rows below picture 30: 2067 + 9 x 240 = 4227, cut
        // to 3896.
        EXPECT_EQ(comingFrom(SceneId::Coloring, 59), c.scrollMax);
        EXPECT_EQ(comingFrom(SceneId::Coloring, 30), c.toPicture30);
        // The top row would need a scroll below zero, which is held at 0.
        EXPECT_EQ(comingFrom(SceneId::Coloring, 2), 0);
        EXPECT_EQ(comingFrom(SceneId::Drawing, 30), 0);

        EXPECT_THAT(app.placeOf("al01.png"), IsAt(c.firstPicture.x, c.firstPicture.y));
        const Node* thumb = app.scene().childByTag(kThumbTag);
        EXPECT_EQ(thumb->size.height, c.thumbLength);
        EXPECT_EQ(thumb->position.y, c.thumbTopY);
        EXPECT_EQ(thumb->opacity, 0);
    }
}

TEST_F(PictureList, TheFirstItemIsAnEmptyPage) {
    // Another index first, so that the 0 below can only come from the tap.
    app.status().pictureIndex = 9;
    app.tap({152, 880});
    EXPECT_EQ(opened(), 0);
    EXPECT_EQ(app.status().nextSceneId, SceneId::Drawing);
    EXPECT_EQ(app.audio.heard.back(), "s_menu.mp3");
}

TEST_F(PictureList, SixteenUnitsAreStillATapWhichOpensTheItemWhereTheFingerLifts) {
    // The finger lifts 230 units to the right, one column on, hence item 5 and not 4.
    app.drag(kItem4, kItem4 + Point(230, 16));
    EXPECT_EQ(opened(), 5);
    EXPECT_EQ(app.status().nextSceneId, SceneId::Coloring);
}

TEST_F(PictureList, APressedItemDarkensAfterAMomentUntilADragBegins) {
    app.down(kItem4 + Point(30, 30));
    app.frames();
    EXPECT_FALSE(highlight());
    app.frames();
    EXPECT_THAT(app.placeOf("bgtransblack.png"), IsAt(kItem4.x, kItem4.y));

    // The travel is 46.5 - 30 = 16.5, just more than a tap may have.
    app.move(kItem4 + Point(30, 46.5));
    app.frames();
    EXPECT_FALSE(highlight());
    app.up(kItem4);
    EXPECT_FALSE(opened());
}

TEST_F(PictureList, ATapStopsAFlingAndOnlyTheNextOneOpensAnItem) {
    app.down({382, 200});
    app.move({382, 220});
    // The first move only began the drag. This one scrolls by 100, and the fling's first frame
    // adds 100 more.
    app.move({382, 320});
    app.up({382, 320});
    EXPECT_EQ(scrolledBy(app), 200);

    app.down(kItem4);
    // Longer than the two frames after which a pressed item would darken.
    app.frames(5);
    EXPECT_FALSE(highlight());
    app.up(kItem4);
    app.frames(5);
    ASSERT_FALSE(opened());
    EXPECT_EQ(scrolledBy(app), 200);
    app.tap(kItem4);
    // With 200 scrolled, the finger is at 640 - 200 = 440 in the list, nearest to item 7's row at
    // 880 - 2 x 240 = 400.
    EXPECT_EQ(opened(), 7);
}

TEST_F(PictureList, TheStripAboveTheBarAndASecondFingerDoNothing) {
    app.drag({152, 77}, {152, 500});
    app.tap({152, 77});
    app.down({5, 500});
    // Finger 1 is ignored from its press to its lift, because finger 0 is still down.
    app.down(kItem4, 1);
    app.move({382, 900}, 1);
    app.up(kItem4, 1);
    ASSERT_FALSE(opened());
    EXPECT_EQ(scrolledBy(app), 0);

    app.up({5, 500});
    app.tap({152, 78});
    EXPECT_EQ(opened(), 9);
}

TEST_F(PictureList, ACancelledTouchOpensNothingAndLeavesTheListUsable) {
    app.down(kItem4);
    // Enough frames for the item to darken, so the cancel has a highlight to remove.
    app.frames(3);
    app.cancel(kItem4);
    app.frames();
    ASSERT_FALSE(opened());
    EXPECT_FALSE(highlight());

    app.down(kItem4);
    for (const float y : {600, 500, 400})
        app.move({382, y});
    app.cancel({382, 400});
    // The drag has pulled the list beyond its start, and the cancel must still let it ease back to
    // 0.
    EXPECT_LT(scrolledBy(app), -100);
    app.wait(1);
    EXPECT_EQ(scrolledBy(app), 0);
    app.tap(kItem4);
    EXPECT_EQ(opened(), 4);
}

} // namespace
} // namespace quendrow
