/*
 * Opens pictures from the list, pages through them and closes them again, checking positions frame
 * by frame. A tapped thumbnail grows to full size in 21 frames; from then on the pictures sit side
 * by side on a strip, 720 units apart, which follows the finger and settles on a page. Closing
 * shrinks the shown picture back onto its thumbnail and then removes the strip, so app.strip()
 * tells whether the viewer is open. The later tests interrupt this course with early flicks,
 * second fingers, dialogs and damaged files.
 */
#include "GalleryApp.h"

#include <set>

namespace quendrow {
namespace {

/// Where the list has a thumbnail that it does not show.
std::vector<Point> emptyFrames(GalleryApp& app) {
    std::vector<Point> places;
    // Sprites without a texture are left out, as they have no thumbnail to hide. The cast to a
    // reference throws if a child of this node is anything but a Sprite.
    for (const auto& node : app.scene().childByTag(100)->children())
        if (!node->visible && dynamic_cast<Sprite&>(*node).texture())
            places.push_back(node->position);
    return places;
}

TEST(PictureViewer, APictureGrowsOutOfItsThumbnailAndShrinksIntoAnother) {
    GalleryApp app(drawings(30));
    app.tap(kFourth);
    app.frames(3);
    ASSERT_TRUE(app.strip());
    const Node& colors = *app.strip()->children().front();
    EXPECT_THAT(colors.position, IsAt(110, 477));
    // These are 180 / 640 and 189 / 670: the picture of 640 by 670 starts out 180 by 189 units
    // large.
    EXPECT_EQ(colors.scale, Point(0.28125f, 0.2820895f));
    EXPECT_THAT(emptyFrames(app), ElementsAre(IsAt(110, 477)));
    app.frames(7);
    // Seven of the 21 frames are a third of the way from the thumbnail at 110, 477 to the middle
    // of the screen at 320, 480.
    EXPECT_THAT(colors.position, IsAt(180, 478));
    app.frames(14);
    EXPECT_EQ(app.colorAt({5, 150}), colorOfPicture(4));
    // The picture reaches from 145 to 815 in height, so this point lies in the black square that
    // the line layer has in its top left corner.
    EXPECT_EQ(app.colorAt({5, 810}), kBlack);
    EXPECT_EQ(app.title(), "4 / 30");
    EXPECT_FALSE(app.spriteOf("btnhome.png"));

    for (int i = 0; i < 5; ++i)
        app.swipe(-200);
    app.press("btnlistback.png");
    EXPECT_EQ(app.title(), "30 paintings");
    // Five swipes led from picture 4 to picture 9, whose row is at 247 when the list is not
    // scrolled. Scrolling by 233 brings it to the middle, at 480, for the picture to shrink into.
    EXPECT_EQ(app.scrollPos(), 480 - 247);
    // The picture left is back in its frame at once, and the one shown not before it has shrunk.
    app.frames(20);
    EXPECT_THAT(emptyFrames(app), ElementsAre(IsAt(530, 247)));
    const Node& shrinking = *app.strip()->children().back();
    // Twenty of 21 frames from the middle at 320 towards the thumbnail at 530: 320 + 210 * 20 / 21
    // = 520. The strip's own position has to be added because it is still shifted to page 9.
    EXPECT_THAT(shrinking.position + app.strip()->position, IsAt(520, 480));
    app.frames();
    EXPECT_FALSE(app.strip());
    EXPECT_EQ(app.colorAt({530, 480}), colorOfPicture(9));
    EXPECT_THAT(app.audio.heard, ElementsAre("s_menu.mp3", "s_menu.mp3"));
}

TEST(PictureViewer, AHundredUnitsMakeASwipeWhereThereIsANeighbour) {
    struct Step {
        float distance;
        int shown;
    };
    GalleryApp app(drawings(3));
    app.view(kFirst);
    // Each step starts from the page the one before it left. The first swipe and the second -300
    // run against an end; 99 is one unit short in either direction.
    for (const auto [distance, shown] :
         std::vector<Step>{{300, 1}, {-99, 1}, {-100, 2}, {0, 2}, {-300, 3}, {-300, 3}, {99, 3}, {100, 2}}) {
        app.swipe(distance);
        EXPECT_EQ(app.title(), std::to_string(shown) + " / 3") << distance;
        EXPECT_EQ(app.strip()->position.x, -720 * (shown - 1)) << distance;
        EXPECT_EQ(app.colorAt(kMiddle), colorOfPicture(shown)) << distance;
    }
}

TEST(PictureViewer, TheStripFollowsTheFingerAtHalfSpeedBeyondAnEndAndEasesBack) {
    GalleryApp app(drawings(2));
    app.view(kFirst);
    app.down({300, 480});
    for (const float x : {310, 350, 391})
        app.move({x, 480});
    // The move to 310 only starts the drag. The next 40 units count in full because the strip is
    // still at 0, and the last 41 count half, rounded down to 20, because it is then past the end.
    EXPECT_EQ(app.strip()->position.x, 40 + 20);
    app.move({271, 480});
    app.move({71, 480});
    // The 120 units back to 271 also count half and bring the strip from 60 to 0; from there the
    // 200 to the left count in full.
    EXPECT_EQ(app.strip()->position.x, -200);
    EXPECT_EQ(app.colorAt({630, 480}), colorOfPicture(2));

    app.up({250, 480});
    // Released only 50 units from where it went down, the strip goes back to page 1. The first
    // part of the way is 0.252 of it, from -200 to -149.6.
    EXPECT_FLOAT_EQ(app.strip()->position.x, -200 * (1 - 0.252f));
}

TEST(PictureViewer, SlidingKeepsAtMostTwoPicturesInMemory) {
    GalleryApp app(drawings(6));
    app.view(kSecond);
    // Weak pointers, so that the test itself keeps no texture alive. They are ordered by owner,
    // which stays the same after the texture has expired, so the set remains valid.
    std::set<std::weak_ptr<const Texture>, std::owner_less<>> seen;
    const auto expectFewLayers = [&] {
        for (const auto& layer : app.strip()->children())
            seen.insert(dynamic_cast<Sprite&>(*layer).texture());
        // A picture has a colour layer and a line layer, so four live textures are two pictures.
        EXPECT_LE(std::ranges::count_if(seen, [](const auto& texture) { return !texture.expired(); }), 4);
    };
    // Both ways in one drag, and the next drag at once or after a rest.
    for (const double rest : {1.0, 0.0, 0.0, 1.0}) {
        app.down(kMiddle);
        for (const float x : {330, 500, 100}) {
            app.move({x, 480});
            expectFewLayers();
        }
        app.up({100, 480});
        expectFewLayers();
        app.wait(rest);
    }
    // Each of the four drags ended to the left of its start and so moved on by one page, from 2 to
    // 6.
    EXPECT_EQ(app.title(), "6 / 6");
    EXPECT_EQ(app.colorAt(kMiddle), colorOfPicture(6));
    app.press("btnlistback.png");
    app.wait(0.35);
    EXPECT_TRUE(std::ranges::all_of(seen, [](const auto& texture) { return texture.expired(); }));
}

TEST(PictureViewer, LineArtIsCutOnlyOnThePad) {
    constexpr PerDevice<float> kHeights{.phone = 819.1f, .phoneHD = 960, .pad = 920, .pad9 = 983};
    for (const PlatformType type : kAllDevices) {
        GalleryApp app(pictureRows(kColoring, 1, 1), type);
        // Measured down from the top, because the design height differs between devices.
        app.view({140, app.status().designHeight - 270});
        ASSERT_TRUE(app.spriteOf("01.png"));
        EXPECT_NEAR(app.spriteOf("01.png")->boundingBox().height, kHeights[type], 0.1);
    }
}

TEST(PictureViewer, TakesNoSwipeBeforeItsStripExistsOrWhileItShrinks) {
    GalleryApp app(drawings(3));
    const auto flick = [&] {
        app.down({500, 300});
        app.up({100, 300});
    };
    app.tap(kFirst);
    // A flick of 400 units would turn the page if the strip were there to take it; the title below
    // shows that it did not.
    flick();
    // It closes even before the picture has finished growing.
    app.frames(5);
    EXPECT_EQ(app.title(), "1 / 3");
    app.press("btnlistback.png");
    flick();
    app.wait(0.35);
    EXPECT_FALSE(app.strip());
    EXPECT_EQ(app.title(), "3 paintings");
    EXPECT_EQ(app.colorAt(kFirst), colorOfPicture(1));
}

TEST(PictureViewer, ADamagedPictureIsBlankButOpensClosesAndCanBeDeleted) {
    GalleryApp app(
        {{1, kDrawing, 0, 1, 20260314, 3}, {2, kColoring, -7, 2, 20260314, 2}, {3, 9, 0, 3, 20260314, 1}});
    app.data.put("scimage000001.png", bytesOf("broken"));
    app.data.put("cimage000001.png", {});
    removeFile(app.data / "cimage000001_d.png");
    // Opened again so that the thumbnails are loaded from the files as they are now.
    app.open(SceneId::Gallery);
    EXPECT_EQ(app.colorAt(kFirst), kWhite);

    for (const Point thumbnail : {kFirst, kSecond, kThird}) {
        app.view(thumbnail);
        // Picture 2 has a line art number that does not exist, but its colour layer is intact and
        // still shows. Picture 1 has lost its files and picture 3 is of an unknown type.
        EXPECT_EQ(app.colorAt(kMiddle) == colorOfPicture(2), thumbnail == kSecond);
        app.press("btnlistback.png");
        app.wait(0.35);
        EXPECT_FALSE(app.strip());
    }
    app.view(kFirst);
    for (int i = 0; i < 3; ++i)
        app.confirmTrash();
    EXPECT_EQ(app.status().registry.countColumn(), 0);
}

TEST(PictureViewer, BackDuringADragStopsTheStripAndShrinksThePictureFromWhereItIs) {
    GalleryApp app(drawings(6));
    app.view(kSecond);
    app.down({500, 480});
    app.move({490, 480});
    app.move({300, 480});
    ASSERT_EQ(app.strip()->position.x, -190);
    // Pressed with a second finger while the first is still down, so the move that follows belongs
    // to a drag that has already ended.
    app.tap(app.placeOf("btnlistback.png"), 1);
    app.move({100, 480});
    app.frames(19);
    EXPECT_EQ(app.strip()->position.x, -190);
    // From the middle of the screen, 190 to the left, onto the thumbnail: 20 of the 21 frames of the way. The
    // neighbour that the drag brought in stays where it is.
    const Node& shrinking = *app.strip()->children().front();
    const Point onScreen = shrinking.position + app.strip()->position;
    // The picture starts at 320 - 190 = 130 on screen and is bound for the second column at 320.
    EXPECT_NEAR(onScreen.x, 130 + 190 * 20 / 21.0, 0.5);
    EXPECT_NEAR(onScreen.y, 480 + 227 * 20 / 21.0, 0.5);

    app.up({100, 480});
    app.frames();
    EXPECT_FALSE(app.strip());
    EXPECT_EQ(app.title(), "6 paintings");
    EXPECT_EQ(app.colorAt(kSecond), colorOfPicture(2));
}

TEST(PictureViewer, ADialogOpenedByASecondFingerEndsTheDrag) {
    GalleryApp app(drawings(3));
    app.view(kFirst);
    app.down({500, 480});
    app.move({490, 480});
    app.move({200, 480});
    app.tap(app.placeOf("btntrash.png"), 1);
    // This release is 300 units from where the finger went down, enough for a swipe, yet the strip
    // returns to page 1 because the dialog has taken over.
    app.up({200, 480});
    app.wait(1);
    EXPECT_EQ(app.strip()->position.x, 0);
    app.swipe(-200);
    EXPECT_EQ(app.title(), "1 / 3");

    app.press("btndiano.png");
    app.swipe(-100);
    EXPECT_EQ(app.title(), "2 / 3");
}

TEST(PictureViewer, EditLeavesForTheSceneThatMadeThePicture) {
    GalleryApp app({{40, kDrawing, 0, 1, 20260314, 2}, {7, kColoring, 1, 2, 20260314, 1}});
    // The IDs differ from the file numbers 1 and 2 and from the places in the list, so handing on
    // the wrong one would be noticed.
    for (const auto& [thumbnail, ID, scene] :
         {std::tuple{kFirst, 40, SceneId::Drawing}, std::tuple{kSecond, 7, SceneId::Coloring}}) {
        // Set beforehand, so that the check below proves that leaving for a painting scene resets
        // it.
        app.status().pictureSaved = true;
        app.view(thumbnail);
        app.press("btnbrush.png");
        EXPECT_EQ(app.status().nextSceneId, scene);
        EXPECT_EQ(app.status().openPictureId, ID);
        EXPECT_FALSE(app.status().pictureSaved);
        app.open(SceneId::Gallery);
    }
}

} // namespace
} // namespace quendrow
