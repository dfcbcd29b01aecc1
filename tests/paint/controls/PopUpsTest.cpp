/*
 * Exercises the tool strip and the size strip that open over a painting. One can be open at a
 * time: opening one closes the other, a choice closes its own strip, and a touch on the canvas
 * closes the strip and paints as well. The swatch in the bar mirrors the outcome, taking its scale
 * from the tool and the size and its colour from the slot or the eraser. The choices are also read
 * back from the stored settings.
 */
#include "support/Child.h"
#include "support/Matchers.h"

namespace quendrow {
namespace {

constexpr int kSwatch = 805;
constexpr int kToolStrip = 900;
constexpr int kToolHighlight = 916;
// The five sizes are the tags 1011 to 1015, and 1016 is the highlight on the one in use.
constexpr int kSizeStrip = 1000;

TEST(PopUps, TheToolsStandInARowAtTheRightEdge) {
    const struct {
        PlatformType type;
        Point strip, pencil, bucket;
    } cases[] = {
        {PlatformType::Phone, {415, 230}, {235, 235}, {595, 235}},
        {PlatformType::PhoneHD, {500, 329}, {300, 334}, {700, 334}},
        {PlatformType::Pad9, {568, 165}, {408, 170}, {728, 170}},
    };
    for (const auto& c : cases) {
        Child child(c.type);
        child.startPicture(SceneId::Drawing);
        child.toggleTools();
        EXPECT_EQ(child.control(kToolStrip)->position, c.strip);
        EXPECT_EQ(child.placeOf("mpencil.png"), c.pencil);
        EXPECT_EQ(child.placeOf("mpaintbox.png"), c.bucket);
        // A new picture starts with the crayon, so the highlight lies there.
        EXPECT_EQ(child.control(kToolHighlight)->position, child.placeOf("mcrayon.png"));
    }
}

TEST(PopUps, TheSizesStandInAColumnAtTheRightEdgeAndFollowTheSwatch) {
    const struct {
        PlatformType type;
        Point strip, smallest, largest;
        float base, highlight;
    } cases[] = {
        {PlatformType::Phone, {595, 410}, {595, 235}, {595, 595}, 0.774f, 0.9f},
        {PlatformType::PhoneHD, {700, 529}, {700, 334}, {700, 734}, 0.9f, 1},
        {PlatformType::Pad9, {728, 325}, {728, 170}, {728, 490}, 0.748f, 0.8f},
    };
    for (const auto& c : cases) {
        Child child(c.type);
        child.startPicture(SceneId::Coloring);
        child.chooseTool(PaintTool::Pencil);
        child.press("btneraser.png");
        child.toggleTools();
        child.audio.heard.clear();
        child.toggleSizes();
        EXPECT_THAT(child.audio.heard, ElementsAre("s_menu.mp3")) << "the tools close without a sound";
        EXPECT_FALSE(child.control(kToolStrip));

        EXPECT_EQ(child.control(kSizeStrip)->position, c.strip);
        EXPECT_EQ(child.control(1011)->position, c.smallest);
        EXPECT_EQ(child.control(1015)->position, c.largest);
        EXPECT_EQ(child.control(1016)->position, c.largest) << "on the size in use";
        EXPECT_FLOAT_EQ(child.control(1016)->scale.x, c.highlight);
        // The eraser has a scale of its own: at size 5 the swatch has the full base, while the
        // pencil's sizes run from 0.23 to 0.43 of it. On Phone that is 0.774 against 0.178 to
        // 0.333.
        EXPECT_FLOAT_EQ(child.control(1011)->scale.x, c.base * 0.23f) << "a pencil's, even while erasing";
        EXPECT_FLOAT_EQ(child.control(1015)->scale.x, c.base * 0.43f);
        EXPECT_FLOAT_EQ(child.control(kSwatch)->scale.x, c.base) << "the eraser's";

        child.tap(c.smallest);
        EXPECT_FALSE(child.control(kSizeStrip));
        // Size 1 counts for both: the eraser's swatch falls to half the base, and the pencil's,
        // seen once the eraser is off, to 0.23 of it.
        EXPECT_FLOAT_EQ(child.control(kSwatch)->scale.x, c.base * 0.5f);
        child.press("btneraser.png");
        EXPECT_FLOAT_EQ(child.control(kSwatch)->scale.x, c.base * 0.23f);
        EXPECT_EQ(Settings(child.data.path()).integer("vdtoolsize", 0), 1);
    }
}

TEST(PopUps, AChoiceIsHeardOnceIsStoredAndLeavesNothingBehind) {
    Child child;
    child.startPicture(SceneId::Coloring);
    // Counted before a strip opens, so that a strip or highlight left behind after the choices
    // shows up as a higher number.
    const std::size_t nodes = child.scene().flatten().size();
    child.audio.heard.clear();
    child.chooseTool(PaintTool::Pencil);
    child.chooseSize(2);

    EXPECT_THAT(child.audio.heard, ElementsAre("s_menu.mp3", "s_toolselect.mp3", "s_menu.mp3", "s_size.mp3"));
    EXPECT_EQ(child.scene().flatten().size(), nodes);
    EXPECT_THAT(child.placeOf("mpencil.png"), IsAt(627.5, 85));
    EXPECT_FLOAT_EQ(child.control(kSwatch)->scale.x, 0.748f * 0.28f);
    const Settings stored(child.data.path());
    EXPECT_EQ(stored.integer("vddrawtool", 0), 5);
    EXPECT_EQ(stored.integer("vdtoolsize", 0), 2);
}

TEST(PopUps, TheBucketHasASizeOnlyWhileTheEraserIsOn) {
    Child child;
    child.startPicture(SceneId::Coloring);
    child.chooseSlot(2);
    child.chooseTool(PaintTool::Bucket);
    EXPECT_EQ(child.colorAt({725 + 30, 85 + 30}), kRed) << "the corner of a square swatch";
    child.audio.heard.clear();
    child.toggleSizes();
    EXPECT_FALSE(child.control(kSizeStrip));
    EXPECT_THAT(child.audio.heard, IsEmpty());

    child.press("btneraser.png");
    EXPECT_EQ(child.colorAt({725, 85}), kWhite);
    child.toggleSizes();
    const Point smallest = child.control(1011)->position;
    EXPECT_EQ(child.colorAt(smallest), kWhite);
    // Turning the eraser off recolours the open strip without closing it. The tap that follows
    // closes it, but the bucket takes no size, so the size stays at 5.
    child.press("btneraser.png");
    EXPECT_EQ(child.colorAt(smallest), kRed);
    child.tap(smallest);
    EXPECT_FALSE(child.control(kSizeStrip));
    EXPECT_EQ(child.status().toolSize, 5);
}

TEST(PopUps, AToolChosenWhileErasingEndsTheErasing) {
    Child child;
    child.startPicture(SceneId::Coloring);
    child.chooseSlot(2);
    // Puts paint where the last dab will go: were the eraser still on then, that spot would turn
    // white.
    child.dab(100, 100);
    child.press("btneraser.png");
    const Node& eraser = *child.spriteOf("btneraser.png")->parent();
    ASSERT_FLOAT_EQ(eraser.scale.x, 0.62f);
    child.chooseTool(PaintTool::Spray);
    EXPECT_FLOAT_EQ(eraser.scale.x, 0.55f);
    EXPECT_EQ(child.colorAt(child.control(kSwatch)->position), kRed);
    child.dab(100, 100);
    EXPECT_EQ(child.canvasColor(100, 100), kRed) << "sprayed, not erased";
}

TEST(PopUps, OneClosesTheOtherAndATouchOnTheCanvasClosesItAndPaints) {
    Child child;
    child.startPicture(SceneId::Coloring);
    child.chooseSlot(2);
    child.chooseTool(PaintTool::Bucket);
    child.toggleTools();
    // The bucket would fill the canvas if one of these touches got through, so a white canvas
    // shows that neither did.
    child.tap({500, 124});  // The gap between the panel and the tool bar.
    child.tap({300, 1000}); // The banner.
    EXPECT_TRUE(child.control(kToolStrip));
    EXPECT_EQ(child.canvasColor(600, 100), kWhite);

    child.dab(600, 100);
    EXPECT_FALSE(child.control(kToolStrip));
    EXPECT_EQ(child.canvasColor(600, 100), kRed);

    child.chooseTool(PaintTool::Brush);
    child.toggleTools();
    child.toggleSizes();
    EXPECT_TRUE(child.control(kSizeStrip) && !child.control(kToolStrip));
    child.toggleTools();
    EXPECT_TRUE(!child.control(kSizeStrip) && child.control(kToolStrip));
}

TEST(PopUps, AnOpenOneTakesNoTouchesThroughADialogOrTheChart) {
    Child child;
    child.startPicture(SceneId::Coloring);
    child.toggleTools();
    // Noted while the strip is uncovered. The same place is tapped under each cover, and the last
    // tap finds the strip still open there.
    const Point spray = child.placeOf("mspray.png");
    for (const auto& [cover, uncover] :
         {std::pair{"btnsave.png", "btndiacancel.png"}, {"btnpalette.png", "btnx.png"}}) {
        child.press(cover);
        child.tap(spray + Point(-15, 0)); // Between two columns of the chart.
        EXPECT_EQ(child.status().drawTool, PaintTool::Crayon) << cover;
        child.press(uncover);
    }
    child.tap(spray);
    EXPECT_EQ(child.status().drawTool, PaintTool::Spray);
}

} // namespace
} // namespace quendrow
