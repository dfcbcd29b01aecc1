/*
 * Drives whole painting scenes through a scripted child and checks how a colour comes to be the
 * one painted with: by a slot in the bar, by a swatch of the scrolling chart, or by the rainbow's
 * own changes. The tests press, tap and drag at screen points, then read node positions, stored
 * status and canvas pixels. A tap on a swatch closes the chart and puts its number first among the
 * recent colours. Fixed points hold for the device class that a test starts with.
 */
#include "support/Child.h"
#include "support/Matchers.h"

namespace quendrow {
namespace {

constexpr int kChartLayer = 1300;
constexpr int kChartBar = 1801;

// Slots are told apart by height, as the selected one stands higher. Tag 805 itself is the swatch
// of the current colour, so slot 1 is 806.
float slotHeight(Child& child, int slot) {
    return child.control(805 + slot)->position.y;
}

/// Picks a colour by its number from 1, as if the chart had been scrolled to it.
void pick(Child& child, int number) {
    child.press("btnpalette.png");
    Node& chart = *child.control(kChartLayer);
    const Point place = chart.childByTag(1300 + number)->position;
    // Moves the chart so that the swatch lies at 400 on the screen: one at 641 in the chart needs
    // -241. The position is set directly, without regard to the limits of scrolling, and the tags
    // used here are the colouring scene's.
    chart.position.y = 400 - place.y;
    child.tap({place.x, 400});
}

TEST(ColorChoice, APickMovesToTheFrontOfTheRecentColoursAndIsPaintedWith) {
    Child child(PlatformType::Phone);
    child.startPicture(SceneId::Coloring);
    child.chooseTool(PaintTool::Bucket);
    child.press("btneraser.png");
    EXPECT_EQ(slotHeight(child, 1), 135 - 4 + 10);

    // The eraser is still on at this point, so the dab further down also shows that picking a
    // colour ends erasing.
    pick(child, 187);
    EXPECT_THAT(child.status().recentColors, ElementsAre(187, 186, 185, 188, 101, 111));
    // 50 is new to the list: it pushes the first three along and the fourth, 188, drops out, while
    // 101 and 111 keep their places.
    pick(child, 50);
    EXPECT_THAT(child.status().recentColors, ElementsAre(50, 187, 186, 185, 101, 111));
    EXPECT_EQ(child.audio.heard.back(), "s_colorselect.mp3");
    EXPECT_EQ(slotHeight(child, 1), 135 - 8);
    EXPECT_EQ(slotHeight(child, 2), 135 - 8 + 10);
    EXPECT_EQ(child.colorAt({188, 127}), kYellow);
    child.dab(100, 100);
    EXPECT_EQ(child.canvasColor(100, 100), (Rgb{255, 187, 168}));

    child.restart();
    EXPECT_THAT(child.status().recentColors, ElementsAre(50, 187, 186, 185, 101, 111));
    EXPECT_EQ(child.status().curPaintIndex, 1);
}

TEST(ColorChoice, APickTakesTwoFreshPlacesInTheRainbowAndNothingElseFromChance) {
    Child child;
    child.startPicture(SceneId::Coloring);
    child.press("btnpalette.png");
    // The copy is taken once the chart is open, and from there both generators must run in step.
    // One draw more or fewer inside the pick would make the next numbers differ.
    Random expected = child.random;
    expected.below(42);
    expected.below(42);
    child.tap(child.control(kChartLayer)->childByTag(1301)->position);
    ASSERT_EQ(child.status().recentColors[0], 1);
    EXPECT_EQ(child.random.below(1 << 30), expected.below(1 << 30));
}

TEST(ColorChoice, TheChartIsLaidOutForEachClassAndScrollsToItsLastRow) {
    const struct {
        PlatformType type;
        SceneId scene;
        Point header, close, first, eighth, ninth;
        float barX;
        int thumb, thumbTop, scrollMax, thumbBottom;
        Size backdrop;
    } cases[] = {
        {PlatformType::Phone,
         SceneId::Coloring,
         {320, 805},
         {576, 805},
         {43, 720},
         {596, 720},
         {43, 641},
         633.6f,
         296,
         608,
         1146,
         152,
         {640, 760}},
        {PlatformType::Pad9,
         SceneId::Drawing,
         {384, 879},
         {652.8f, 879},
         {93, 794},
         {674, 794},
         {93, 711},
         760.32f,
         340,
         660,
         1168,
         174,
         {768, 834}},
    };
    for (const auto& c : cases) {
        Child child(c.type);
        child.startPicture(c.scene);
        child.audio.heard.clear();
        child.press("btnpalette.png");
        const char* title = c.scene == SceneId::Drawing ? "colortext2.png" : "colortext1.png";
        EXPECT_EQ(child.control(1901)->position, c.header);
        EXPECT_EQ(child.control(1902)->position, c.header);
        EXPECT_EQ(child.spriteOf(title), child.control(1902));
        EXPECT_THAT(child.placeOf("btnx.png"), IsAt(c.close.x, c.close.y));
        const Node& backdrop = *child.control(1299);
        const Rect covered = backdrop.boundingBox();
        EXPECT_EQ(Point(covered.x, covered.y), Point(0, 0));
        EXPECT_EQ(Point(covered.width, covered.height), Point(c.backdrop.width, c.backdrop.height));

        const Node& chart = *child.control(kChartLayer);
        for (const auto& [number, place] : {std::pair{1, c.first}, {8, c.eighth}, {9, c.ninth}}) {
            for (const int tag : {1300 + number, 1500 + number}) {
                // The drawing scene's tags are 100 lower: swatch 9 is 1309 and 1509 when
                // colouring, 1209 and 1409 when drawing.
                const Node& cell = *chart.childByTag(tag - (c.scene == SceneId::Drawing ? 100 : 0));
                EXPECT_EQ(cell.position, place) << tag;
                EXPECT_FLOAT_EQ(cell.scale.x, 0.86f) << tag;
            }
        }
        const Node& bar = *child.control(kChartBar);
        EXPECT_EQ(Point(bar.size.width, bar.size.height), Point(6, c.thumb));
        EXPECT_THAT(bar.position, IsAt(c.barX, c.thumbTop));
        EXPECT_EQ(bar.opacity, 1);

        for (int i = 0; i < 3; ++i) {
            child.drag({300, 20}, {300, 820});
            child.wait(1);
        }
        EXPECT_EQ(chart.position.y, c.scrollMax);
        EXPECT_THAT(bar.position, IsAt(c.barX, c.thumbBottom));
        child.press("btnx.png");
        EXPECT_THAT(child.audio.heard, ElementsAre("s_menu.mp3")) << "only the opening is heard";
        child.press("btnpalette.png");
        EXPECT_EQ(child.control(kChartLayer)->position.y, 0) << "opened again at the top";
    }
}

TEST(ColorChoice, ASlotIsSelectedOnlyByATapThatEndsOnItButAnyReleaseEndsErasing) {
    Child child(PlatformType::PhoneHD);
    child.startPicture(SceneId::Drawing);
    child.chooseTool(PaintTool::Bucket);
    child.chooseSlot(3);
    EXPECT_EQ(slotHeight(child, 3) - slotHeight(child, 1), 12);
    EXPECT_EQ(Settings(child.data.path()).integer("vdcurpaintindex", 0), 3);

    child.press("btneraser.png");
    const Node* eraser = child.spriteOf("btneraser.png")->parent();
    EXPECT_FLOAT_EQ(eraser->scale.x, 1.15f);
    // Pressed on one slot and released on another, the touch selects neither, yet it switches the
    // eraser off. The dab then fills with slot 3's colour, and the bucket carries it as far as
    // (600, 600).
    child.drag(child.control(809)->position, child.control(810)->position);
    EXPECT_FLOAT_EQ(eraser->scale.x, 1.08f);
    child.dab(100, 100);
    EXPECT_EQ(child.canvasColor(600, 600), kOrange);
}

TEST(ColorChoice, TheRainbowMovesOnWithEveryStrokeButTheErasers) {
    Child child;
    child.startPicture(SceneId::Coloring);
    child.chooseTool(PaintTool::Bucket);
    const Point swatch = child.control(805)->position;
    const Rgb first = child.colorAt(swatch);
    child.dab(100, 100);
    const Rgb second = child.colorAt(swatch);
    EXPECT_EQ(child.canvasColor(100, 100), first);
    EXPECT_NE(second, first);

    child.press("btneraser.png");
    child.dab(100, 100);
    child.press("btneraser.png");
    EXPECT_EQ(child.colorAt(swatch), second);
}

TEST(ColorChoice, TheChartScrollsToItsLastRowWithAStiffRubberBand) {
    Child child;
    child.startPicture(SceneId::Drawing);
    child.press("btnpalette.png");
    EXPECT_TRUE(child.spriteOf("colortext2.png"));
    const Node& chart = *child.control(kChartLayer);
    const Node& bar = *child.control(kChartBar);
    EXPECT_EQ(bar.size.height, 340);
    EXPECT_EQ(bar.position.y, 660);

    child.down({400, 500});
    for (const int y : {480, 470, 460})
        child.move({400, y});
    EXPECT_EQ(chart.position.y, -10 - 2.5);
    child.up({400, 460});
    for (int i = 0; i < 2; ++i) {
        child.wait(1);
        child.drag({400, 20}, {400, 820});
    }
    child.wait(1);
    EXPECT_EQ(chart.position.y, 1168);
    EXPECT_EQ(bar.position.y, 174);

    child.tap({591, 880}); // The header hides a swatch here.
    // Row 24 is 23 steps of 83 below 794, and the scroll lifts it by 1168, to 53. At 591, six
    // steps of 83 from 93, is the seventh column, so the number is 23 * 8 + 7 = 191.
    child.tap({591, 794 - 23 * 83 + 1168});
    EXPECT_FALSE(child.control(kChartLayer));
    EXPECT_THAT(child.status().recentColors, ElementsAre(191, 185, 186, 187, 188, 101));
}

TEST(ColorChoice, ATapStopsAFlingButAFlingThatWasClosedSwallowsNoPick) {
    Child child;
    child.startPicture(SceneId::Coloring);
    const auto openAndFling = [&] {
        child.press("btnpalette.png");
        child.down({93, 300});
        child.move({93, 320});
        child.move({93, 360});
        child.up({93, 360});
    };
    openAndFling();
    // Aims at swatch 9 where the moving chart has it now. The touch is spent on stopping the
    // chart, which therefore stays open.
    child.tap({93, 794 - 83 + child.control(kChartLayer)->position.y});
    ASSERT_TRUE(child.control(kChartLayer));
    child.press("btnx.png");

    // This fling is cut off by closing the chart. Were it remembered, the tap after reopening
    // would be taken as a stop and swatch 1 not picked.
    openAndFling();
    child.press("btnx.png");
    child.press("btnpalette.png");
    child.tap({93, 794});
    EXPECT_EQ(child.status().recentColors[0], 1);
}

} // namespace
} // namespace quendrow
