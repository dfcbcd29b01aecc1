/*
 * Drives the drawing scene as a child would, by pressing buttons and painting, and then looks at
 * the canvas, the nodes and the saved files. A saved drawing is spread over a colour layer, a
 * sketch layer for the pencil, a fill map and a thumbnail. Several tests follow the whole round of
 * painting, saving, reopening and painting again, since the layers have to stay apart on disk and
 * still work together on the canvas.
 */
#include "platform/gfx/Png.h"
#include "scenes/drawing/FillMapFile.h"
#include "support/Child.h"
#include "support/Matchers.h"

namespace quendrow {
namespace {

constexpr int kButtonMenuTag = 1002;
constexpr int kEraserTag = 1005;
constexpr int kZoomBarTag = 1100;

// A file that cannot be loaded gives a default Image, so callers check the width before they read
// pixels that must exist.
Image pixelsOf(const Path& file) {
    return loadPng(file).value_or(Image());
}

TEST(DrawingBook, TheTipsLockThePageUntilClosedAndShowOnTheFirstThreeVisits) {
    Child child;
    child.status().settings.set("vdtips", 0);
    for (int visit = 1; visit <= 4; ++visit) {
        // The count of visits has to outlive a restart, or the fourth visit would show the tips
        // again.
        child.restart();
        child.startPicture(SceneId::Drawing);
        if (visit <= 3) {
            // Neither the save button nor the dab may get through while the tips are up. The
            // labels stay those of the tips, and the canvas is still white once they are closed.
            child.press("btnsave.png");
            child.dab(30, 30);
            EXPECT_THAT(child.labels(),
                        ElementsAre("If you sketch with a pencil,", "you can preserve the sketch lines."));
            child.press("tiptapbtn.png");
            EXPECT_EQ(child.canvasColor(30, 30), kWhite);
        }
        child.press("btnsave.png");
        EXPECT_THAT(child.labels(), ElementsAre("Save?"));
    }
}

TEST(DrawingBook, TenRoundsOfReopeningAndSavingChangeNoPixel) {
    Child child(PlatformType::Phone);
    child.startPicture(SceneId::Drawing);
    for (int row = 100; const PaintTool tool : {PaintTool::Crayon, PaintTool::Spray, PaintTool::Pencil}) {
        child.chooseTool(tool);
        child.stroke({50, row}, {600, row + 170});
        row += 90;
    }
    child.save();
    const SavedPictureFiles files = child.files(1);
    // Reads the files afresh at each call, so the later comparison is with what the last save left
    // on disk.
    const auto contents = [&] {
        return std::array{readFile(files.colorLayer), readFile(files.sketchLayer), readFile(files.fillMap)};
    };
    const auto first = contents();
    for (int round = 0; round < 10; ++round) {
        child.reopen(1);
        // Gives each save its own second. The last round sets 9, and finding 9 in the row proves
        // that the saves took place and the files did not stay the same for want of writing.
        child.clock.time.seconds = round;
        child.save();
    }
    EXPECT_EQ(child.rows().at(0).isec, 9);
    // Compared inside EXPECT_TRUE so that a failure does not print whole files byte by byte.
    EXPECT_TRUE(contents() == first);
}

TEST(DrawingBook, TheBarHasSixButtonsSpreadWiderThanTheColouringScenes) {
    struct Case {
        PlatformType type;
        std::array<float, 6> xs;
        int slots;
    };
    const Case cases[] = {
        {PlatformType::Phone, {55, 161, 267, 373, 479, 585}, 5},
        {PlatformType::PhoneHD, {60, 186, 312, 438, 564, 690}, 5},
        {PlatformType::Pad, {74, 198, 322, 446, 570, 694}, 7},
        {PlatformType::Pad9, {74, 198, 322, 446, 570, 694}, 7},
    };
    for (const auto& [type, xs, slots] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        Child child(type);
        child.startPicture(SceneId::Coloring);
        const Node& coloringButton = *child.scene().childByTag(kButtonMenuTag + 100)->children().at(0);
        // Place and scale are copied, as they are needed after the drawing scene has taken over
        // from the colouring one.
        const Point coloringPlace = coloringButton.position;
        const Point coloringScale = coloringButton.scale;

        child.startPicture(SceneId::Drawing);
        const Node& menu = *child.scene().childByTag(kButtonMenuTag);
        // Stops here on a wrong count, because the loop below indexes the children by the six
        // expected places.
        ASSERT_EQ(menu.children().size(), xs.size());
        for (std::size_t k = 0; k < xs.size(); ++k) {
            EXPECT_THAT(menu.children()[k]->position, IsAt(xs[k], coloringPlace.y)) << k;
            EXPECT_EQ(menu.children()[k]->scale, coloringScale) << k;
        }
        EXPECT_EQ(menu.childByTag(kEraserTag), menu.children().back().get());
        EXPECT_THAT(child.placeOf("btneraser.png"), IsAt(xs[5], coloringPlace.y));

        // The colour row's frames and swatches, slot by slot.
        for (int slot = 1; slot <= slots + 1; ++slot) {
            // The loop goes one slot too far on purpose. On a phone with 5 slots, tags 706 to 710
            // and 716 to 720 must exist, while 711 and 721 must not.
            EXPECT_EQ(child.scene().childByTag(705 + slot) != nullptr, slot <= slots) << slot;
            EXPECT_EQ(child.scene().childByTag(715 + slot) != nullptr, slot <= slots) << slot;
        }
    }
}

TEST(DrawingBook, TheZoomBarIsTheOneUnderItsOwnTag) {
    Child child;
    child.startPicture(SceneId::Drawing);
    // The same node is watched through both presses, so the bar must be hidden and shown, not
    // rebuilt.
    const Node& zoomBar = *child.scene().childByTag(kZoomBarTag);
    EXPECT_FALSE(zoomBar.isShown());
    child.press("btnglasses.png");
    EXPECT_TRUE(zoomBar.isShown());
    EXPECT_FALSE(child.scene().childByTag(kButtonMenuTag)->isShown());
    child.press("btnbrush.png");
    EXPECT_FALSE(zoomBar.isShown());
    EXPECT_TRUE(child.scene().childByTag(kButtonMenuTag)->isShown());
}

TEST(DrawingBook, PencilLinesAreSavedApartFromThePaintAndKeepTheirFillMap) {
    Child child;
    child.startPicture(SceneId::Drawing);
    child.chooseSlot(2);
    child.chooseSize(5);
    child.chooseTool(PaintTool::Pencil);
    child.stroke({50, 100}, {600, 100});
    child.chooseTool(PaintTool::Brush);
    child.stroke({50, 300}, {600, 300});
    // Across the line and the paint, with the pencil in hand: it erases paint only.
    child.chooseTool(PaintTool::Pencil);
    child.press("btneraser.png");
    // Crosses the pencil line at (300, 100) and the paint at (300, 300), the two points that are
    // compared below.
    child.stroke({300, 50}, {300, 350});
    child.press("btneraser.png");
    child.save();

    const SavedPictureFiles files = child.files(1);
    const Image colors = pixelsOf(files.colorLayer);
    const Image lines = pixelsOf(files.sketchLayer);
    ASSERT_EQ(colors.width, 768);
    ASSERT_EQ(lines.width, 768);
    EXPECT_EQ(colors.at(200, 100), withAlpha(kWhite)) << "no pencil in the colour layer";
    EXPECT_EQ(colors.at(200, 300), withAlpha(kRed));
    EXPECT_EQ(colors.at(300, 300), withAlpha(kWhite)) << "erased";
    EXPECT_EQ(lines.at(200, 100).a, 255);
    EXPECT_EQ(lines.at(300, 100).a, 255) << "the eraser leaves the line";
    EXPECT_EQ(lines.at(200, 300).a, 0) << "no paint in the sketch layer";

    // An absent file is decoded as empty data, which gives a map full of 1, so the check for 2 on
    // the line then fails. Paint counts as 1, just like blank paper.
    const PixelMap fillMap = decodeFillMap(readFile(files.fillMap).value_or(Bytes()), 768, 804);
    EXPECT_EQ(fillMap.at(200, 100), 2);
    EXPECT_EQ(fillMap.at(200, 300), 1);
    EXPECT_EQ(fillMap.at(200, 50), 1);

    // Both layers are in the thumbnail, on white.
    const Image thumbnail = pixelsOf(files.thumbnail);
    const auto isWhite = [](Rgba pixel) { return pixel == withAlpha(kWhite); };
    // The thumbnail is about 4.27 times smaller than the canvas: x 200 lands on 47 and y 300 on
    // 70. The line at y 100 lands near 23.4, so either of the two rows may carry it.
    EXPECT_FALSE(isWhite(thumbnail.at(47, 23)) && isWhite(thumbnail.at(47, 24)));
    EXPECT_EQ(thumbnail.at(47, 70), withAlpha(kRed));
    EXPECT_TRUE(isWhite(thumbnail.at(47, 5)));

    // A second picture painted with the brush alone must have a fully transparent sketch layer,
    // with nothing left over from the first one's line.
    child.startPicture(SceneId::Drawing);
    child.chooseTool(PaintTool::Brush);
    child.dab(100, 100);
    child.save();
    EXPECT_THAT(pixelsOf(child.files(2).sketchLayer).pixels, Each(Rgba{0, 0, 0, 0}));
}

/// A saved drawing with one ring and paint outside it, of which one file has gone.
TEST(DrawingBook, AReopenedDrawingDoesWithoutAMissingFile) {
    struct Case {
        const char* missing;
        bool paintShows, lineShows, ringHolds;
        const char* offered; ///< The first answer that saving offers.
    };
    // The bucket obeys the fill map and not the visible line. Without the sketch layer the ring is
    // invisible but still holds the paint, and without the .dat file it is visible but leaks.
    const Case cases[] = {
        {"", true, true, true, "btndiasavenew.png"},
        {"cimage000001.png", false, true, true, "btndiasavenew.png"},
        {"cimage000001_d.png", true, false, true, "btndiasaver.png"},
        {"cimage000001_d.dat", true, true, false, "btndiasavenew.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        Child child;
        child.startPicture(SceneId::Drawing);
        child.chooseSlot(2);
        child.chooseTool(PaintTool::Pencil);
        // The ring's line passes through (520, 320), which is its centre plus the radius. The
        // points (700, 700) and (20, 20) lie outside it.
        child.ring({320, 320}, 200);
        child.chooseTool(PaintTool::Brush);
        child.dab(700, 700);
        child.save();
        // An empty name stands for the case where no file is removed.
        if (*c.missing) {
            ASSERT_TRUE(removeFile(child.data / c.missing));
        }

        child.reopen(1);
        EXPECT_EQ(child.canvasColor(700, 700) == kRed, c.paintShows);
        EXPECT_EQ(child.canvasColor(520, 320) != kWhite, c.lineShows);
        child.chooseSlot(4);
        child.chooseTool(PaintTool::Bucket);
        child.dab(320, 320);
        EXPECT_EQ(child.canvasColor(320, 320), kYellow);
        EXPECT_EQ(child.canvasColor(20, 20) == kWhite, c.ringHolds);
        child.press("btnsave.png");
        EXPECT_TRUE(child.spriteOf(c.offered));
    }
}

} // namespace
} // namespace quendrow
