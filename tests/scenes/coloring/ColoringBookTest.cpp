#include "platform/gfx/Png.h"
#include "platform/stage/ParticleBurst.h"
#include "support/Child.h"
#include "support/Matchers.h"

#include <fmt/core.h>

namespace quendrow {
namespace {

constexpr int kMagicButton = 6;

long burstCount(Child& child) {
    return std::ranges::count_if(child.scene().flatten(),
                                 [](Node* node) { return dynamic_cast<ParticleBurst*>(node); });
}

TEST(ColoringBook, MagicGivesEachRegionItsOwnColourAndDealsAgainOnClear) {
    Child child;
    child.startPicture(SceneId::Coloring);
    child.tap(child.barButton(kMagicButton));
    EXPECT_EQ(child.audio.heard.back(), "s_magic.mp3");
    EXPECT_EQ(burstCount(child), 1);
    EXPECT_THAT(child.placeOf("rainbowcircle.png"), IsAt(688, 85));
    child.wait(3);
    EXPECT_EQ(burstCount(child), 0);

    child.chooseTool(PaintTool::Brush);
    EXPECT_THAT(child.placeOf("btntransback.png"), IsAt(208, 85));
    child.stroke({200, 300}, {600, 300});
    const Rgb left = child.canvasColor(300, 300);
    const Rgb right = child.canvasColor(450, 300);
    EXPECT_TRUE(left != kWhite && right != kWhite && left != right);

    child.press("btnnew.png");
    child.press("btndiaclear.png");
    EXPECT_EQ(burstCount(child), 1);
    child.wait(3);
    child.stroke({200, 300}, {600, 300});
    EXPECT_NE(child.canvasColor(300, 300), left);
}

TEST(ColoringBook, MagicOutlastsARestartAndItsButtonHopsOnlyWhileItIsOff) {
    Child child;
    child.startPicture(SceneId::Coloring);
    child.chooseSlot(3);
    child.tap(child.barButton(kMagicButton));
    child.restart();
    child.startPicture(SceneId::Drawing);
    EXPECT_TRUE(child.spriteOf("btnpalette.png"));

    child.startPicture(SceneId::Coloring);
    child.wait(0.2);
    EXPECT_THAT(child.placeOf("btnmagicdown.png"), IsAt(698, 25));
    EXPECT_FALSE(child.spriteOf("colorout.png"));

    child.press("btnmagicdown.png");
    child.wait(0.4);
    EXPECT_THAT(child.placeOf("btnmagic.png"), IsAt(698, 25 + 6));
    child.wait(3.8);
    EXPECT_THAT(child.placeOf("btnmagic.png"), IsAt(698, 25 + 6));
    child.chooseTool(PaintTool::Brush);
    child.stroke({200, 300}, {600, 300});
    EXPECT_EQ(child.canvasColor(300, 300), kOrange);
    EXPECT_EQ(child.canvasColor(450, 300), kWhite);
}

TEST(ColoringBook, UnusableLineArtLeadsToTheMenuWithALogLine) {
    Child child;
    child.assets().put("02.png", bytesOf("not a picture"));
    child.assets().put("03.png", encodePng(Image(768, 982)).value_or(Bytes()));
    for (const int pictureNo : {2, 3, 77}) {
        child.startPicture(SceneId::Coloring, pictureNo);
        EXPECT_TRUE(child.spriteOf("btnplay.png"));
        EXPECT_THAT(child.log.lines, Contains(HasSubstr(fmt::format("{:02}.png", pictureNo))));
    }
}

TEST(ColoringBook, WithoutSeedsAllAreasAreOneRegion) {
    Child child;
    child.assets().put("dict1.plist", bytesOf("<plist><dict><key>objects"));
    child.startPicture(SceneId::Coloring);
    child.chooseSlot(2);
    child.chooseTool(PaintTool::Bucket);
    child.dab(100, 100);
    EXPECT_EQ(child.canvasColor(600, 100), kRed);
}

} // namespace
} // namespace quendrow
