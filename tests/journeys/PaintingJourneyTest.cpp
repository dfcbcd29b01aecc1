/*
 * Paints by touch on each device and checks the result on the canvas and in the saved PNG files.
 * One test covers a colouring, where line art bounds the paint, and the other an empty page, where
 * a ring drawn by the child does. Both go in through pickFromList and end by expecting an empty
 * log.
 */
#include "app/PictureFormat.h"
#include "platform/gfx/Png.h"
#include "support/Child.h"
#include "support/Matchers.h"

namespace quendrow {
namespace {

class PaintingJourney : public testing::TestWithParam<PlatformType> {
protected:
    /// From the menu to the first or second item of the list.
    void pickFromList(int item) {
        child.press("btnplay.png");
        child.settle();
        // The items' tags count from 101, so item 1 is the node with tag 102.
        child.tap(child.scene().childByTag(100)->childByTag(101 + item)->position);
        child.settle();
    }

    static Image pixelsOf(const Path& file) { return loadPng(file).value_or(Image()); }

    Child child{GetParam()};
};
INSTANTIATE_TEST_SUITE_P(On, PaintingJourney, testing::ValuesIn(kAllDevices));

TEST_P(PaintingJourney, EveryToolColoursItsRegionAndTheSavedFilesShowIt) {
    pickFromList(1);
    child.chooseSlot(4);
    child.chooseTool(PaintTool::Bucket);
    child.dab(600, 20);
    child.chooseSlot(2);
    const PaintTool tools[] = {PaintTool::Brush, PaintTool::Crayon, PaintTool::Spray, PaintTool::Pencil};
    // The rows come out as 100, 220, 340 and 460, which the check of the saved layer repeats.
    for (int row = 100; const PaintTool tool : tools) {
        child.chooseTool(tool);
        child.stroke({50, row}, {600, row});
        row += 120;
    }
    child.press("btneraser.png");
    child.dab(500, 600);
    child.dab(500, 300);
    // Takes back the last dab of the eraser only: (500, 600) stays white and (500, 300) is yellow
    // again.
    child.press("btnback.png");
    child.press("btnlistback.png");
    child.press("btndiasaver.png");
    child.wait(1.1);
    child.settle();
    EXPECT_EQ(child.status().currentSceneId, SceneId::List);

    EXPECT_THAT(child.rows(), ElementsAre(FData{1, kColoring, 1, 1, 20260314, 36000}));
    const Image colors = pixelsOf(child.files(1).colorLayer);
    const PictureFormat& format = kPictureFormats[GetParam()];
    ASSERT_EQ(glm::ivec2(colors.width, colors.height), glm::ivec2(format.canvasWidth, format.canvasHeight));
    // Each stroke ran on to x = 600, yet 420 to 619 must still be yellow, because paint stays in
    // the region where the stroke began.
    for (const int row : {100, 220, 340, 460}) {
        const auto isReddish = [](Rgba pixel) { return pixel.r == 255 && pixel.g < 120; };
        EXPECT_GT(std::ranges::count_if(&colors.at(60, row), &colors.at(300, row), isReddish), 20) << row;
        EXPECT_THAT(std::span(&colors.at(420, row), 200), Each(withAlpha(kYellow))) << row;
    }
    EXPECT_EQ(colors.at(500, 600), withAlpha(kWhite));
    EXPECT_EQ(colors.at(500, 300), withAlpha(kYellow));
    EXPECT_EQ(colors.at(colors.width / 2, 20), withAlpha(kWhite)) << "the line art is no part of the layer";

    constexpr PerDevice<glm::ivec2> kThumbnailSizes{{180, 188}, {199, 255}, {199, 245}, {180, 188}};
    const Image thumbnail = pixelsOf(child.files(1).thumbnail);
    ASSERT_EQ(glm::ivec2(thumbnail.width, thumbnail.height), kThumbnailSizes[GetParam()]);
    EXPECT_EQ(thumbnail.at(170, 10), withAlpha(kYellow));
    EXPECT_LT(thumbnail.at(thumbnail.width / 2, 10).r, 64) << "but it is part of the thumbnail";
    EXPECT_THAT(child.log.lines, IsEmpty());
}

TEST_P(PaintingJourney, AQuickThinRingHoldsPaintUntilUndoneAndAfterReopening) {
    // Leaves the bucket chosen, which fillInside relies on.
    const auto drawRing = [&] {
        child.chooseSlot(2);
        child.chooseTool(PaintTool::Pencil);
        child.chooseSize(1);
        child.ring({320, 320}, 200);
        child.chooseTool(PaintTool::Bucket);
    };
    const auto fillInside = [&](int slot) {
        child.chooseSlot(slot);
        child.dab(320, 320);
    };
    pickFromList(0);
    drawRing();
    fillInside(4);
    EXPECT_EQ(child.canvasColor(320, 320), kYellow);
    EXPECT_EQ(child.canvasColor(20, 20), kWhite);

    // With both sides filled, the paper could show only in a rim along the line. Red has the most blue here.
    child.dab(20, 20);
    const Image screen = child.screenshot();
    // The 640 rows below the advertisement, at the full width of the screen.
    const auto canvas = std::span(&screen.at(0, child.status().adHeight), screen.width * 640);
    EXPECT_LE(std::ranges::max(canvas, {}, &Rgba::b).b, kRed.b + 2);

    // One press each for the outer fill, the inner fill and the ring. With the ring gone, a fill
    // in the middle reaches the corner.
    for (int i = 0; i < 3; ++i)
        child.press("btnback.png");
    fillInside(3);
    EXPECT_EQ(child.canvasColor(20, 20), kOrange);

    drawRing();
    child.save();
    // The ring is red on the canvas but must not show up in the colour layer.
    EXPECT_THAT(pixelsOf(child.files(1).colorLayer).pixels, Each(withAlpha(kOrange)));
    child.restart();
    child.reopen(1);
    // The ring has to hold the paint again, though all that is left of it after the restart is
    // what was saved.
    fillInside(4);
    EXPECT_EQ(child.canvasColor(320, 320), kYellow);
    EXPECT_EQ(child.canvasColor(20, 20), kOrange);
    EXPECT_THAT(child.log.lines, IsEmpty());
}

} // namespace
} // namespace quendrow
