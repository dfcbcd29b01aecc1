/*
 * Checks sketch mode, where pencil lines have a plane of their own and wall off the paint on the
 * colour plane. Each pencil stroke adds one to the fill map wherever its core lies, and undoing it
 * takes that one away again. The tests draw through the easel, then compare the fill map with the
 * saved planes and the shown canvas.
 */
#include "Painting.h"

namespace quendrow {
namespace {

struct SketchStroke : Painting<true> {
    SketchStroke() { choose(PaintTool::Pencil); }

    /// The stroke ends halfway through its last step, which is therefore twice as long as it needs to be.
    void line(Cell from, Cell to) { stroke({from, to, {2 * to.x - from.x, 2 * to.row - from.row}}); }
    // The number of pencil lines lying over a pixel; 0 means that paint can pass.
    int linesAt(int x, int row) { return engine().fillMap().at(x, row) - kOpenPixel; }
    bool isOpen() { return engine().fillMap() == PixelMap(768, 804, kOpenPixel); }
};

TEST_F(SketchStroke, ARingHoldsAFillWithoutARimUntilItIsUndone) {
    // Goes on over two sides already drawn, so the ring is closed although the stroke stops
    // halfway through its last step.
    stroke({{200, 200}, {500, 200}, {500, 500}, {200, 500}, {200, 200}, {500, 200}, {500, 500}});
    const PixelMap ring = engine().fillMap();
    fill({350, 350}, kBlueEntry);
    EXPECT_TRUE(engine().fillMap() == ring);
    EXPECT_EQ(shown().at(350, 350), kBluePaint);
    EXPECT_EQ(shown().at(100, 350), kPaper);
    fill({100, 350}, kBlueEntry);
    const Image canvas = shown();
    EXPECT_EQ(std::ranges::count_if(canvas.pixels, [](Rgba pixel) { return pixel.g > kBluePaint.g + 2; }), 0);

    for (int i = 0; i < 3; ++i)
        engine().runBack();
    fill({350, 350}, kBlueEntry);
    EXPECT_EQ(std::ranges::count(shown().pixels, kBluePaint), 768 * 804);
}

TEST_F(SketchStroke, TheThinnestLineHoldsPaintOnTheFastestTurns) {
    // From edge to edge in hairpins, each leg in one step of the finger.
    stroke({{0, 100}, {760, 110}, {10, 300}, {760, 310}, {10, 600}, {1600, 620}});
    fill({400, 10}, kBlueEntry);
    EXPECT_EQ(shown().at(400, 10), kBluePaint);
    EXPECT_EQ(shown().at(400, 790), kPaper);
}

TEST_F(SketchStroke, TheLineHidesItsCoreAlongTheEdgesToo) {
    std::vector<Cell> scribble{{30, 30}};
    // Coordinates run from -20 to 69, so the line often leaves the canvas at the top and left.
    for (int i = 0; i < 40; ++i)
        scribble.push_back({random.below(90) - 20, random.below(90) - 20});
    stroke(scribble);
    const Image lines = saved(CanvasPlane::Sketch);
    const Grid bare = gridOf({0, 79, 0, 79}, [&](int x, int row) {
        return linesAt(x, row) > 0 && lines.at(x, row).a < 255 ? '!' : '.';
    });
    EXPECT_THAT(bare, Each(Not(HasSubstr("!"))));
    // Without a line in the map the check above would pass for nothing.
    EXPECT_FALSE(isOpen());
}

TEST_F(SketchStroke, CrossingLinesCountUpAndAreUndoneOneByOne) {
    line({100, 300}, {400, 300});
    choose(PaintTool::Brush);
    // A brush stroke between the two lines shows that undoing paint does not change the line
    // count.
    stroke({{100, 100}});
    choose(PaintTool::Pencil);
    line({300, 200}, {300, 400});
    EXPECT_EQ(linesAt(300, 300), 2);
    EXPECT_EQ(linesAt(300, 250), 1);

    engine().runBack();
    engine().runBack();
    EXPECT_EQ(linesAt(300, 300), 1);
    EXPECT_EQ(linesAt(300, 250), 0);
    engine().runBack();
    EXPECT_TRUE(isOpen());
}

TEST_F(SketchStroke, OnlyThePencilStartsOnALineOrCrossesIt) {
    PixelMap lines(768, 804, kOpenPixel);
    paintBox(lines, {300, 304, 0, 803}, kOpenPixel + 1);
    engine().setFillMap(lines);
    status().magicEnable = true;

    engine().setEraserOn(true);
    stroke({{302, 100}});
    choose(PaintTool::Brush);
    stroke({{302, 100}});
    EXPECT_THAT(events, IsEmpty());

    line({200, 100}, {400, 100});
    choose(PaintTool::Pencil);
    line({302, 400}, {400, 400});
    // The brush stops at the wall's left side, x = 299. The pencil, which starts on the wall,
    // paints plain red in spite of magic.
    EXPECT_EQ(paintedBox(saved()).maxX, 299);
    EXPECT_LT(paintedBox(saved()).maxRow, 200);
    EXPECT_GT(paintedBox(saved(CanvasPlane::Sketch), kTransparent).minRow, 390);
    EXPECT_EQ(saved(CanvasPlane::Sketch).at(350, 400), kRedPaint);
}

TEST_F(SketchStroke, ChangingPlaneCommitsTheStrokeFirst) {
    start({{100, 100}, {300, 100}});
    engine().setEraserOn(true);
    EXPECT_EQ(linesAt(150, 100), 1);
    EXPECT_EQ(saved(CanvasPlane::Sketch).at(150, 100), kRedPaint);

    start({{100, 300}});
    choose(PaintTool::Brush);
    // Eraser and brush both work on the colour plane, so changing between them leaves the stroke
    // running.
    EXPECT_TRUE(engine().strokeActive());
    extend({{300, 300}});
    engine().endStroke();
    choose(PaintTool::Pencil);
    EXPECT_NE(saved().at(150, 300), kPaper);
    EXPECT_THAT(events, ElementsAre("paint", "paint"));
}

TEST_F(SketchStroke, ABakedLineStaysOnItsPlaneAndClosedUntilThePageIsCleared) {
    // Just 20 strokes can be undone, so the first of the 21 is baked in and the 21st undo does
    // nothing.
    for (int i = 0; i < 21; ++i)
        stroke({{100 + 20 * i, 100}});
    for (int i = 0; i < 21; ++i)
        engine().runBack();
    EXPECT_FALSE(engine().beginSave(CanvasPlane::Color));
    EXPECT_EQ(saved(CanvasPlane::Sketch).at(100, 100), kRedPaint);
    EXPECT_EQ(shown().at(100, 100), kRedPaint);
    EXPECT_EQ(linesAt(100, 100), 1);
    EXPECT_EQ(linesAt(120, 100), 0);

    // Still being drawn when the canvas is cleared; nothing of it may turn up in the next stroke.
    start({{300, 300}});
    engine().resetCanvas();
    EXPECT_FALSE(engine().beginSave(CanvasPlane::Sketch));
    EXPECT_TRUE(isOpen());
    stroke({{305, 300}});
    EXPECT_GT(paintedBox(shown()).minX, 300);
    EXPECT_EQ(linesAt(300, 300), 0);
}

} // namespace
} // namespace quendrow
