/*
 * Checks how tips are made from picture files and from the eraser's radius. The picture tests
 * write small PNG files into a temporary folder, load a tip from there and look at the first cells
 * of its maps, where the chosen pixels lie. A log capture shows whether loading complained. One
 * test reads the real assets instead.
 */
#include "paint/engine/Tip.h"

#include "platform/gfx/Png.h"
#include "support/Matchers.h"
#include "support/Sandbox.h"

namespace quendrow {
namespace {

struct TipPictures : testing::Test {
    /// A square picture that starts with these pixels.
    void put(const std::string& name, int side, const std::vector<Rgba>& pixels) {
        // The rest of the picture is clear white, which covers nothing for either the brush or the
        // spray.
        Image image(side, side, {255, 255, 255, 0});
        std::ranges::copy(pixels, image.pixels.begin());
        folder.put(name, encodePng(image).value_or(Bytes()));
    }
    Tip load(PaintTool tool, int size, PlatformType type = PlatformType::Phone) {
        return loadTip(folder.path(), tool, size, type);
    }
    static std::vector<int> startOf(const PixelMap& map) {
        return {map.cells().begin(), map.cells().begin() + 4};
    }

    TempFolder folder;
    LogCapture log;
};

TEST_F(TipPictures, EachToolReadsItsPictureInItsOwnWay) {
    const std::vector<Rgba> pixels{{155, 0, 0, 255}, {154, 0, 0, 100}, {255, 0, 0, 1}, {0, 0, 0, 0}};
    put("tbrush03.png", 61, pixels);
    put("tspray01.png", 41, pixels);
    put("tpencil21.png", 23, pixels);
    put("tpencil22.png", 23, {kTransparent, {0, 0, 0, 1}});

    const Tip brush = load(PaintTool::Brush, 3);
    EXPECT_THAT(startOf(brush.dotMask), ElementsAre(1, 1, 1, 0));
    // The brush keeps 95 percent of the alpha and drops the fraction: 255 gives 242, 100 gives 95
    // and 1 gives 0, though that last pixel is still in the mask.
    EXPECT_THAT(startOf(brush.dotAlpha), ElementsAre(242, 95, 0, 0));
    // The spray goes by darkness and ignores alpha: a red of 154 covers, 155 does not, and the
    // fully clear black pixel covers too.
    EXPECT_THAT(startOf(load(PaintTool::Spray, 1).dotMask), ElementsAre(0, 1, 0, 1));
    const Tip pencil = load(PaintTool::Pencil, 3);
    EXPECT_THAT(startOf(pencil.dotAlpha), ElementsAre(255, 100, 1, 0));
    // The pencil's line mask comes from its second picture, where an alpha of 1 is enough.
    EXPECT_THAT(startOf(pencil.pencilLineMask), ElementsAre(0, 1, 0, 0));
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(TipPictures, APictureThatCannotBeUsedCoversNothingAndIsLogged) {
    // Three ways to fail: a picture of the wrong size, a file that is no PNG, and no file at all
    // for size 3. Each gives a blank tip and one line in the log.
    put("tbrush01.png", 42, {withAlpha(kBlack)});
    folder.put("tbrush02.png", bytesOf("not a picture"));
    for (int size = 1; size <= 3; ++size)
        EXPECT_EQ(std::ranges::max(load(PaintTool::Brush, size).dotMask.cells()), 0);
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("tbrush01"), HasSubstr("tbrush02"), HasSubstr("tbrush03")));
}

// The folder is empty here: the rules do not depend on the pictures.
TEST_F(TipPictures, OnlyTheSprayIsSpacedByDevice) {
    EXPECT_EQ(load(PaintTool::Spray, 4, PlatformType::Pad).rules.dotSpacing, 13.9f);
    EXPECT_EQ(load(PaintTool::Spray, 4, PlatformType::Pad9).rules.dotSpacing, 17.5f);
    EXPECT_EQ(load(PaintTool::Brush, 4, PlatformType::Pad9).rules.dotSpacing, 1);
}

TEST_F(TipPictures, EveryBakedTipCoversSomething) {
    for (const PaintTool tool : {PaintTool::Brush, PaintTool::Crayon, PaintTool::Spray, PaintTool::Pencil})
        for (int size = 1; size <= kToolSizeCount; ++size)
            EXPECT_EQ(std::ranges::max(loadTip(assetFolder(), tool, size, PlatformType::Pad).dotMask.cells()),
                      1);
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST(EraserTip, StopsJustShortOfItsRadius) {
    const Tip tip = eraserTip(1);
    EXPECT_EQ(tip.dotSize(), 41);
    EXPECT_EQ(tip.dotMask.at(39, 20), 1);
    EXPECT_EQ(tip.dotMask.at(40, 20), 0);
    // The offset (12, 15) is about 19.2 from the centre and is covered; (12, 16) is exactly 20,
    // the radius, and is not.
    EXPECT_EQ(tip.dotMask.at(20 + 12, 20 + 15), 1);
    EXPECT_EQ(tip.dotMask.at(20 + 12, 20 + 16), 0);
}

} // namespace
} // namespace quendrow
