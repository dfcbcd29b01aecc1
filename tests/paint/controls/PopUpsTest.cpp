#include "support/Child.h"
#include "support/Matchers.h"

namespace quendrow {
namespace {

constexpr int kSwatch = 805;
constexpr int kToolStrip = 900;
constexpr int kToolHighlight = 916;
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
        EXPECT_EQ(child.control(kToolHighlight)->position, child.placeOf("mcrayon.png"));
    }
}

TEST(PopUps, AChoiceIsHeardOnceIsStoredAndLeavesNothingBehind) {
    Child child;
    child.startPicture(SceneId::Coloring);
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
    child.press("btneraser.png");
    EXPECT_EQ(child.colorAt(smallest), kRed);
    child.tap(smallest);
    EXPECT_FALSE(child.control(kSizeStrip));
    EXPECT_EQ(child.status().toolSize, 5);
}

TEST(PopUps, OneClosesTheOtherAndATouchOnTheCanvasClosesItAndPaints) {
    Child child;
    child.startPicture(SceneId::Coloring);
    child.chooseSlot(2);
    child.chooseTool(PaintTool::Bucket);
    child.toggleTools();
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
