/*
 * Runs the colouring engine against a small hand-made region map and compares the resulting
 * pixels. A stroke begins at a point, takes more points and is painted as frames pass; it is
 * committed after a short wait or at once by finishStroke, and runBack takes it away again. The
 * region under the first point bounds the paint, except under magic, which crosses the lines. The
 * tests also watch the events and counts that a commit leaves behind.
 */
#include "Painting.h"

namespace quendrow {
namespace {

constexpr std::array kDotTools{PaintTool::Brush, PaintTool::Crayon, PaintTool::Spray, PaintTool::Pencil};

/// Region 1 on the left and region 2 on the right of an upright line, with an island of 1 inside 2.
struct ColoringStroke : Painting<false> {
    // Columns 0 to 299 are region 1, 300 to 304 the line and 305 to 767 region 2, and the island
    // is 100 pixels. The pixel counts further down come from these widths, such as 300 * 804 + 100
    // for region 1.
    ColoringStroke() {
        PixelMap regions(768, 804, 1);
        paintBox(regions, {300, 304, 0, 803}, kLineRegion);
        paintBox(regions, {305, 767, 0, 803}, 2);
        paintBox(regions, {600, 609, 700, 709}, 1);
        engine().setRegionMap(regions);
    }

    /// Paints from x = 200 to 400.
    const std::vector<Cell> across{{200, 400}, {300, 400}, {500, 400}};
};

TEST(CanvasGeometry, HangsUnderTheBannerOnEveryDevice) {
    constexpr PerDevice<std::array<int, 5>> kExpected{{320, 515, 180, 849, 639},
                                                      {375, 754, 274, 1233, 749},
                                                      {375, 640, 180, 1099, 749},
                                                      {384, 522, 120, 923, 767}};
    for (const PlatformType type : kAllDevices) {
        Easel easel(false, type);
        const CanvasGeometry& g = easel.engine().geometry();
        EXPECT_EQ((std::array{g.canvasCenterX, g.canvasCenterY, g.canvasBottom, g.canvasTop, g.canvasRight}),
                  kExpected[type]);

        PixelMap regions(g.canvasWidth, g.canvasHeight, 1);
        paintBox(regions, {10, 200, 30, 90}, 2);
        easel.engine().setRegionMap(regions);
        easel.choose(PaintTool::Bucket);
        easel.start({{50, 50}});
        EXPECT_EQ(paintedBox(easel.shown()), (PixelBox{10, 200, 30, 90}));
        easel.engine().finishStroke();
        EXPECT_EQ(paintedBox(easel.shown()), (PixelBox{10, 200, 30, 90}));
    }
}

TEST(CanvasGeometry, TurnsATouchIntoAColumnAndARowFromTheTopByTruncating) {
    // On Pad9 the canvas spans y 120 to 924 of the canvas layer.
    const CanvasGeometry geometry(deviceOf(PlatformType::Pad9));
    // The height is truncated before it is subtracted: 923.99 becomes 923, and 924 - 923 is row 1,
    // not 0. Truncation goes towards zero, so -0.5 still lands in column 0.
    const std::vector<std::pair<Point, std::optional<Cell>>> cases{
        {{37.9f, 924}, Cell{37, 0}},
        {{37.9f, 914}, Cell{37, 10}},
        {{10, 923.99f}, Cell{10, 1}},
        {{767.99f, 121}, Cell{767, 803}},
        {{-0.5f, 500}, Cell{0, 424}},
        // The canvas's bottom screen row would be one row past the maps.
        {{10, 120.5f}, std::nullopt},
    };
    for (const auto& [point, cell] : cases)
        EXPECT_EQ(geometry.cellAt(point), cell) << point.x << ", " << point.y;
}

TEST_F(ColoringStroke, EveryToolKeepsToItsRegionAndLooksTheSameOnceCommittedAndSaved) {
    for (const PaintTool tool : kDotTools) {
        SCOPED_TRACE(static_cast<int>(tool));
        choose(tool, 3);
        start(across);
        const Image running = shown();
        const PixelBox box = paintedBox(running);
        EXPECT_EQ(box.clippedTo({170, 300, 369, 431}), box); // The spray's filter smears it a little.
        EXPECT_LT(box.minX, 200);
        // The path goes on to 400, so paint that reaches 299 and no further than 300 was stopped
        // by the region's edge.
        EXPECT_GE(box.maxX, 299);
        EXPECT_GT(std::ranges::count(running.pixels, kRedPaint), 0);

        engine().finishStroke();
        EXPECT_EQ(shown(), running);
        EXPECT_EQ(saved(), running);
        engine().runBack();
        EXPECT_EQ(paintedBox(shown()).width(), 0);
    }
}

TEST_F(ColoringStroke, TheBucketFillsEveryPieceOfARegionAndTheEraserStaysInItsOwn) {
    fill({10, 10}, kRedEntry);
    fill({400, 10}, kBlueEntry);
    EXPECT_EQ(std::ranges::count(shown().pixels, kRedPaint), 300 * 804 + 100);

    status().magicEnable = true;
    choose(PaintTool::Pencil);
    engine().setEraserOn(true);
    stroke(across);
    const Image canvas = shown();
    // The eraser reaches at least 18 rows from its path and less than 21. Magic is on here, yet
    // the blue behind the line stays: erasing does not cross as magic paint does.
    EXPECT_EQ(canvas.at(250, 400 - 18), kPaper);
    EXPECT_EQ(canvas.at(250, 400 - 21), kRedPaint);
    EXPECT_EQ(canvas.at(305, 400), kBluePaint);
    EXPECT_EQ(engine().strokeCount(), 2);
    EXPECT_THAT(events, ElementsAre("paint", "paint", "erase"));
}

TEST_F(ColoringStroke, MagicCrossesLinesInEachRegionsOwnColour) {
    status().magicEnable = true;
    const int magicIndex = [&] {
        // Copied before setMagicMat draws its number, the generator foretells the same index
        // without disturbing the engine's.
        Random same = random;
        engine().setMagicMat();
        return same.below(80);
    }();
    const Rgba left = withAlpha(magicColorOf(1, magicIndex));
    const Rgba right = withAlpha(magicColorOf(2, magicIndex));

    choose(PaintTool::Pencil);
    stroke(across);
    const Image canvas = shown();
    EXPECT_EQ(canvas.at(299, 400), left);
    EXPECT_EQ(canvas.at(300, 400), withAlpha(colorTable[0]));
    EXPECT_EQ(canvas.at(305, 400), right);

    engine().runBack();
    fill({400, 10}, kRedEntry);
    // Magic overrides the red that was chosen. The island inside region 2 belongs to region 1, so
    // its 100 pixels are left out.
    EXPECT_EQ(std::ranges::count(shown().pixels, right), 463 * 804 - 100);
    EXPECT_EQ(paintedBox(shown()).minX, 305);
}

TEST_F(ColoringStroke, NoneStartsOnALineOrOffTheCanvas) {
    for (const Point q : {Point(302, 500), {100, 120.9f}, {100, 925}, {-1, 500}, {768, 500}, {1e30f, NAN}}) {
        engine().beginStroke(q);
        EXPECT_FALSE(engine().strokeActive()) << q.x << ", " << q.y;
    }
    EXPECT_FALSE(engine().picModified());

    engine().beginStroke({767.9f, 121});
    EXPECT_TRUE(engine().picModified());
    for (const Point q : {Point(1e30f, -1e30f), {NAN, 0}, {-INFINITY, 0}})
        engine().addStrokePoint(q);
    frames(2);
    engine().finishStroke();
    EXPECT_EQ(paintedBox(shown()).maxRow, 803);
}

TEST_F(ColoringStroke, TheCommitWaitsLongerForTheBucketAndBlocksNewStrokes) {
    struct Case {
        PaintTool tool;
        bool erasing;
        int frames;
    };
    for (const Case& c :
         {Case{PaintTool::Brush, false, 2}, {PaintTool::Bucket, false, 12}, {PaintTool::Bucket, true, 2}}) {
        choose(c.tool);
        engine().setEraserOn(c.erasing);
        start({{100, 100}});
        engine().endStroke();
        // Stops one frame short of the commit, when the stroke is still active and a new one has
        // to be refused; the next frame ends it.
        frames(c.frames - 1);
        EXPECT_TRUE(engine().strokeActive());
        engine().beginStroke(pointAt({500, 100}));
        frames();
        EXPECT_FALSE(engine().strokeActive());
    }
    EXPECT_EQ(shown().at(500, 100), kPaper);
    EXPECT_THAT(events, ElementsAre("paint", "paint", "erase"));
}

TEST_F(ColoringStroke, PaintEndsHalfAStepBehindTheLastTick) {
    choose(PaintTool::Pencil);
    start({{100, 100}, {200, 100}});
    engine().addStrokePoint(pointAt({280, 100}));
    engine().endStroke();
    wait(0.1);
    // 150 is midway between 100 and 200, and 3 is about the pencil's reach. The point at 280 comes
    // after the last tick, so no paint follows it.
    EXPECT_NEAR(paintedBox(shown()).maxX, 150 + 3, 1);
}

TEST_F(ColoringStroke, FinishingEarlyLeavesNoTimerToEndTheNextStroke) {
    choose(PaintTool::Bucket);
    start({{100, 100}});
    engine().endStroke();
    engine().finishStroke();
    engine().finishStroke();
    // The earlier endStroke had set a commit to follow. The half second gives a leftover one time
    // to end this new stroke, which must stay active.
    start({{500, 100}});
    wait(0.5);
    EXPECT_TRUE(engine().strokeActive());
    EXPECT_THAT(events, ElementsAre("paint"));
}

TEST_F(ColoringStroke, TheEraserTakesOverAStrokeWhichStillCountsAsUnsavedPaint) {
    start({{100, 100}, {100, 300}});
    engine().setEraserOn(true);
    extend({{100, 120}, {100, 110}});
    engine().finishStroke();
    EXPECT_EQ(shown().at(100, 190), kPaper);
    EXPECT_NE(shown().at(100, 92), kPaper);
    // The eraser was on when the stroke was finished, so it does not count as a paint stroke,
    // though paint from its first part is still on the canvas.
    EXPECT_EQ(engine().strokeCount(), 0);
    EXPECT_TRUE(engine().hasUnsavedPaint());
    EXPECT_TRUE(engine().hasUnsavedErasure());
}

} // namespace
} // namespace quendrow
