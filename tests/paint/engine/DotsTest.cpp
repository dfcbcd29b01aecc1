/*
 * Checks how the tools and the eraser turn touch points into stamps and into the stroke's alpha
 * map. A test builds a tip, begins a stroke with dot() or goes on with dots(), then reads the
 * returned stamp and the shared trail. tipOf() also puts the tool's rules into toolDots, so it has
 * to run before anything is painted. The trail carries the last dot, the dirty box and the alpha
 * so far from call to call, which is why the tests that loop over tools give it a fresh start.
 */
#include "paint/engine/ToolDots.h"

#include "Grids.h"
#include "support/Sandbox.h"

namespace quendrow {
namespace {

constexpr Rgb kRed{200, 10, 0};

/// Square tips of one alpha on the 768 x 804 canvas, whose top edge is at y = 924.
struct Dots : testing::Test {
    /// With the rules of a real tool, which paints from here on.
    Tip tipOf(PaintTool tool, int radius, int alpha, int toolSize = 1) {
        toolDots = toolDotsFor(tool, false, false);
        // Only the rules, such as the dot spacing, come from the real tip. Mask and alpha are
        // overwritten, so expected pixels can be worked out by hand.
        Tip tip(radius, loadTip(assetFolder(), tool, toolSize, PlatformType::Pad9).rules);
        std::ranges::fill(tip.dotMask.cells(), 1);
        std::ranges::fill(tip.dotAlpha.cells(), alpha);
        return tip;
    }
    // Touch points have y going up while rows go down: row 100 is y = 824. trail.lastDot is kept
    // in rows, so tests compare it with the row itself.
    static Point at(float x, float row) { return {x, 924 - row}; }

    // No paint becomes an empty stamp, so a test can look for an empty pixel list.
    static Stamp stampOf(const NewPaint& paint) { return paint ? std::get<Stamp>(*paint) : Stamp(); }
    ToolStroke strokeOf(const Tip& tip) { return {trail, tip, regionMap, 1, kRed, 0, random}; }
    Stamp dot(const Tip& tip, Point point) { return stampOf(toolDots.firstDot(strokeOf(tip), point)); }
    Stamp dots(const Tip& tip, const std::vector<Point>& points) {
        return stampOf(toolDots.tickDots(strokeOf(tip), points));
    }
    Grid touched(const PixelBox& box) {
        return gridOf(box, [&](int x, int row) { return trail.strokeAlphaMap.at(x, row) > 0 ? '#' : '.'; });
    }

    CanvasGeometry geometry{deviceOf(PlatformType::Pad9)};
    PixelMap regionMap{768, 804, 1};
    ToolDots toolDots{};
    Trail trail{geometry};
    Random random{1};
};

TEST_F(Dots, BrushAndPencilBuildUpByTheirGains) {
    struct Case {
        PaintTool tool;
        std::vector<int> alphas;
    };
    for (const auto& [tool, alphas] : {Case{PaintTool::Brush, {100, 226, 255}},
                                       {PaintTool::Pencil, {100, 145, 200, 255, 255}},
                                       {PaintTool::Pencil, {50, 72, 99, 132, 172, 221, 255}},
                                       {PaintTool::Pencil, {1, 1, 1}}}) {
        trail = Trail(geometry);
        const Tip tip = tipOf(tool, 3, alphas[0]);
        EXPECT_EQ(dot(tip, at(100, 100)).image.at(3, 3), withAlpha(kRed, alphas[0]));
        for (std::size_t i = 1; i < alphas.size(); ++i) {
            // Each dot lies 2 pixels from the one before, as a dot on the same spot would fall
            // within the spacing. With the tip at x = 102, column 100 is at 3 - 2 = 1 in the
            // picture.
            const int aside = i % 2 == 0 ? 0 : 2;
            EXPECT_EQ(dots(tip, {at(100 + aside, 100)}).image.at(3 - aside, 3), withAlpha(kRed, alphas[i]));
            EXPECT_EQ(trail.strokeAlphaMap.at(100, 100), alphas[i]);
        }
    }
}

// The crayon takes the higher alpha instead of adding up. Its 120 leaves the 150 alone and gives a
// clear pixel there, but raises the 100 beside it.
TEST_F(Dots, TheCrayonShowsOnlyWhatItRaises) {
    trail.strokeAlphaMap.at(100, 100) = 150;
    trail.strokeAlphaMap.at(101, 100) = 100;
    const Stamp stamp = dots(tipOf(PaintTool::Crayon, 1, 120), {at(100, 100)});
    EXPECT_EQ(stamp.image.at(1, 1).a, 0);
    EXPECT_EQ(stamp.image.at(2, 1), withAlpha(kRed, 120));
    EXPECT_EQ(trail.strokeAlphaMap.at(100, 100), 150);
    EXPECT_EQ(trail.strokeAlphaMap.at(101, 100), 120);
}

TEST_F(Dots, TheCrayonSpacesItsDotsAtRandom) {
    const Tip tip = tipOf(PaintTool::Crayon, 0, 200);
    const auto hitsAt = [&](float distance) {
        int hits = 0;
        for (int round = 0; round < 200; ++round) {
            // Put back each round, so every point is tried at the same distance. A dot that lands
            // moves lastDot.x away from 100, which counts as one hit.
            trail.lastDot = {100, 100};
            dots(tip, {at(100 + distance, 100)});
            hits += trail.lastDot.x != 100;
        }
        return hits;
    };
    EXPECT_EQ(hitsAt(6), 0);
    EXPECT_GT(hitsAt(6.5f), 0);
    EXPECT_LT(hitsAt(19), 200);
    EXPECT_EQ(hitsAt(19.5f), 200);
}

TEST_F(Dots, MagicChangesAToolsColourButNotItsCover) {
    for (const PaintTool tool : {PaintTool::Brush, PaintTool::Crayon, PaintTool::Spray, PaintTool::Pencil}) {
        const Tip tip = tipOf(tool, 30, 60);
        const auto paintTwice = [&](bool magic) {
            toolDots = toolDotsFor(tool, false, magic);
            trail = Trail(geometry);
            // Column 55 is x = 125, under the first dot alone. In the next stamp, which starts at
            // x = 95, column 40 is x = 135, where both dots of the list overlap.
            const Rgba first = dot(tip, at(100, 100)).image.at(55, 30);
            return std::array{first, dots(tip, {at(125, 100), at(150, 100)}).image.at(40, 30)};
        };
        const auto plain = paintTwice(false);
        const Rgb color = magicColorOf(1, 0);
        EXPECT_THAT(paintTwice(true),
                    ElementsAre(withAlpha(color, plain[0].a), withAlpha(color, plain[1].a)));
    }
}

// The spacing here is 15 and is compared on each axis by itself: (90, 85) is about 18 away from
// (100, 100) in a straight line, yet paints nothing.
TEST_F(Dots, PointsWithinTheSpacingOnBothAxesOnlyWidenTheBox) {
    const Tip tip = tipOf(PaintTool::Spray, 20, 0, 3);
    dot(tip, at(100, 100));
    EXPECT_THAT(dots(tip, {at(115, 100), at(90, 85)}).image.pixels, IsEmpty());
    // Skipped points count too, with the radius of 20 and a margin of 5: 90 - 25 = 65, 115 + 25 =
    // 140, 85 - 25 = 60 and 100 + 25 = 125.
    EXPECT_EQ(trail.dirtyBox, (PixelBox{65, 140, 60, 125}));

    EXPECT_THAT(dots(tip, {at(115.01f, 100)}).image.pixels, Each(withAlpha(kRed)));
    EXPECT_THAT(trail.lastDot, IsAt(115.01, 100));
    // The spray paints solid colour although the tip's alpha is 0, and leaves the alpha map alone.
    EXPECT_EQ(std::ranges::max(trail.strokeAlphaMap.cells()), 0);
}

TEST_F(Dots, TheEraserSpacesItsWhiteDotsOnePixelApartWhateverTheTool) {
    for (const PaintTool tool : {PaintTool::Spray, PaintTool::Pencil, PaintTool::Bucket}) {
        toolDots = toolDotsFor(tool, true, false);
        trail = Trail(geometry);
        const Tip tip = eraserTip(1);
        EXPECT_EQ(dot(tip, at(100.5f, 100)).image.at(20, 20), withAlpha(kWhite));
        EXPECT_THAT(dots(tip, {at(101.5f, 100), at(99.5f, 101)}).image.pixels, IsEmpty());
        // Contains, not Each, because the eraser's tip is round and leaves the corners clear.
        EXPECT_THAT(dots(tip, {at(101.51f, 100)}).image.pixels, Contains(withAlpha(kWhite)));
        EXPECT_THAT(trail.lastDot, IsAt(101.51, 100));
        EXPECT_EQ(std::ranges::max(trail.strokeAlphaMap.cells()), 0);
    }
}

TEST_F(Dots, TheFirstDotLiesOneRowLowerThanAListsAndBothKeepToTheRegion) {
    paintBox(regionMap, {107, 107, 0, 803}, 2);
    paintBox(regionMap, {0, 767, 102, 102}, 0);
    const Tip tip = tipOf(PaintTool::Brush, 1, 50);
    dot(tip, at(101.5f, 100.5f));
    dots(tip, {at(106.5f, 100.5f)});
    // Both points are at row 100.5. The first dot is centred on row 101 and loses row 102 to
    // region 0; the list's is centred on row 100 and loses column 107 to region 2.
    const Grid expected{".....##.", //
                        "###..##.", //
                        "###..##.", //
                        "........"};
    EXPECT_EQ(touched({100, 107, 99, 102}), expected);
}

TEST_F(Dots, AListIsOneStampCentredOnItsPoints) {
    const Stamp stamp = dots(tipOf(PaintTool::Spray, 2, 0), {at(100.25f, 50.5f), at(130.25f, 70.75f)});
    ASSERT_EQ(stamp.image.width, 35);
    ASSERT_EQ(stamp.image.height, 25);
    EXPECT_EQ(stamp.image.at(4, 4), withAlpha(kRed));
    EXPECT_EQ(stamp.image.at(29, 20), kTransparent);
    EXPECT_EQ(stamp.image.at(30, 20), withAlpha(kRed));
    // The middle of the points is (115.25, 60.625). Half the picture's size leads from there to
    // its top left corner, with y counted up from the canvas's lower edge.
    EXPECT_THAT(stamp.placement.position, IsAt(115.25 - 17.5, 804 - 60.625 + 12.5));
}

TEST_F(Dots, NothingReachesBeyondTheCanvasOrIsMirroredIntoIt) {
    const Tip tip = tipOf(PaintTool::Brush, 20, 50);
    dot(tip, at(765, 800));
    EXPECT_EQ(trail.dirtyBox, (PixelBox{740, 767, 775, 803}));
    // A first dot starts the box anew instead of joining it to the old one.
    dot(tip, at(5, 5));
    EXPECT_EQ(trail.dirtyBox, (PixelBox{0, 30, 0, 30}));

    // Radius 20 round row -19 reaches down to row 1, so just rows 0 and 1 are touched.
    dots(tip, {at(300, -19)});
    EXPECT_THAT(touched({300, 300, 0, 2}), ElementsAre("#", "#", "."));
    const PixelMap before = trail.strokeAlphaMap;
    EXPECT_THAT(dots(tip, {at(400, -30), at(-1e5, -1e5), at(1e5, 1e5), at(-21, 400)}).image.pixels,
                IsEmpty());
    EXPECT_TRUE(trail.strokeAlphaMap == before);
    // The far points paint nothing but still widen the box, which is then cut to the canvas.
    EXPECT_EQ(trail.dirtyBox, geometry.bounds());
}

} // namespace
} // namespace quendrow
