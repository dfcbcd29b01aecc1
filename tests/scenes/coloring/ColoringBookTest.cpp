/*
 * Drives the colouring page as a child would, by tapping buttons and stroking the canvas, and
 * checks sprites, colours and the log. Pages are started through startPicture(), and time passes
 * in wait(), which animations and bursts need in order to move on or end. Places are compared with
 * the layout numbers of the device class; the default Child matches the Pad9 row of the table
 * further down.
 */
#include "platform/gfx/Png.h"
#include "platform/stage/ParticleBurst.h"
#include "support/Child.h"
#include "support/Matchers.h"

#include <fmt/core.h>

namespace quendrow {
namespace {

// Counted from 0, this is the last of the seven buttons on the bar.
constexpr int kMagicButton = 6;

// Bursts have no tag to look for, so the whole tree is searched by type. A burst that has ended
// leaves the tree and is no longer counted.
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
    // This is the place of the sixth tool, 88 + 5 * 120 = 688, and the brush below is the second,
    // 88 + 120 = 208.
    EXPECT_THAT(child.placeOf("rainbowcircle.png"), IsAt(688, 85));
    child.wait(3);
    EXPECT_EQ(burstCount(child), 0);

    child.chooseTool(PaintTool::Brush);
    EXPECT_THAT(child.placeOf("btntransback.png"), IsAt(208, 85));
    child.stroke({200, 300}, {600, 300});
    const Rgb left = child.canvasColor(300, 300);
    const Rgb right = child.canvasColor(450, 300);
    // The two points lie in different regions. With magic on, a single stroke colours both, each
    // in its own colour.
    EXPECT_TRUE(left != kWhite && right != kWhite && left != right);

    child.press("btnnew.png");
    child.press("btndiaclear.png");
    EXPECT_EQ(burstCount(child), 1);
    child.wait(3);
    child.stroke({200, 300}, {600, 300});
    // The canvas was cleared before this stroke, so a different colour here means that the colours
    // were dealt anew.
    EXPECT_NE(child.canvasColor(300, 300), left);
}

TEST(ColoringBook, MagicOutlastsARestartAndItsButtonHopsOnlyWhileItIsOff) {
    Child child;
    child.startPicture(SceneId::Coloring);
    // The slot is chosen before magic and has to survive the restart too: it is the orange
    // expected at the end.
    child.chooseSlot(3);
    child.tap(child.barButton(kMagicButton));
    child.restart();
    child.startPicture(SceneId::Drawing);
    EXPECT_TRUE(child.spriteOf("btnpalette.png"));

    child.startPicture(SceneId::Coloring);
    child.wait(0.2);
    // The button rests at 74 + 6 * 104 = 698 and half the bar's height, 50 / 2 = 25. It is still
    // there after 0.2 s, since magic is on.
    EXPECT_THAT(child.placeOf("btnmagicdown.png"), IsAt(698, 25));
    EXPECT_FALSE(child.spriteOf("colorout.png"));

    child.press("btnmagicdown.png");
    child.wait(0.4);
    EXPECT_THAT(child.placeOf("btnmagic.png"), IsAt(698, 25 + 6));
    // The hop repeats: 4.2 s after magic went off the button is again 6 above its rest, as it was
    // at 0.4 s.
    child.wait(3.8);
    EXPECT_THAT(child.placeOf("btnmagic.png"), IsAt(698, 25 + 6));
    child.chooseTool(PaintTool::Brush);
    child.stroke({200, 300}, {600, 300});
    EXPECT_EQ(child.canvasColor(300, 300), kOrange);
    // Without magic the stroke stays in the region where it began, so the point beyond the border
    // keeps its white.
    EXPECT_EQ(child.canvasColor(450, 300), kWhite);
}

TEST(ColoringBook, TheBarsAreLaidOutForEachClass) {
    constexpr int kButtonMenu = 1102, kToolMenu = 802, kZoomMenu = 1201;
    using enum PlatformType;
    // On PhoneHD and Pad the tool bar gives up half of the banner's height a.
    const struct {
        PlatformType type;
        // The bar's buttons sit at half of barHeight, and the zoom buttons that far below the tool
        // row. On Phone that is 135 - 45 = 90.
        float barHeight, toolBarLine, adShare;
        float firstButton, buttonStep, buttonScale;
        // The tool menu holds these three controls while magic is off and six tools once it is on.
        std::array<float, 3> paletteXs;
        float controlScale, zoomScale;
        float firstTool, toolStep;
    } cases[] = {
        {Phone, 90, 135, 0, 55, 90, 0.86f, {418.56f, 506.88f, 595.2f}, 0.86f, 1.15f, 64, 104},
        {PhoneHD, 120, 247, 0.5f, 60, 106, 1.08f, {492.8f, 595.2f, 697.6f}, 1.05f, 1.25f, 104, 112},
        {Pad, 60, 170, 0.5f, 74, 104, 0.55f, {530, 621, 712}, 0.72f, 0.8f, 104, 112},
        {Pad9, 50, 85, 0, 74, 104, 0.55f, {530, 627.5f, 725}, 0.72f, 0.8f, 88, 120},
    };
    for (const auto& c : cases) {
        // Names the device class in the message of a failure inside the loop.
        SCOPED_TRACE(static_cast<int>(c.type));
        Child child(c.type);
        child.startPicture(SceneId::Coloring);
        const float a = static_cast<float>(child.status().adHeight);
        const float line = c.toolBarLine - c.adShare * a;
        const auto expectRow = [&](int menuTag, std::span<const float> xs, float y, float scale) {
            const Node& menu = *child.scene().childByTag(menuTag);
            // The rows may differ in length, and a wrong count has to stop here before the loop
            // reads past the end. It leaves just this lambda, so the other rows are still checked.
            ASSERT_EQ(menu.children().size(), xs.size()) << menuTag;
            for (std::size_t k = 0; k < xs.size(); ++k) {
                EXPECT_THAT(menu.children()[k]->position, IsAt(xs[k], y)) << menuTag << " " << k;
                EXPECT_FLOAT_EQ(menu.children()[k]->scale.x, scale) << menuTag << " " << k;
            }
        };

        expectRow(kToolMenu, c.paletteXs, line, c.controlScale);
        const float width = static_cast<float>(child.status().designWidth);
        expectRow(kZoomMenu, std::array{0.66f * width, 0.34f * width}, line - c.barHeight / 2, c.zoomScale);

        // Magic stops the hop of its button, which is the last of the bar.
        child.tap(child.barButton(kMagicButton));
        std::vector<float> buttonXs(7);
        for (int k = 0; k < 7; ++k)
            buttonXs[k] = c.firstButton + c.buttonStep * k;
        // On Pad, for example, the buttons run from 74 in steps of 104 up to 698, all at y 60 / 2
        // = 30.
        expectRow(kButtonMenu, buttonXs, c.barHeight / 2, c.buttonScale);
        std::vector<float> toolXs(6);
        for (int k = 0; k < 6; ++k)
            toolXs[k] = c.firstTool + c.toolStep * k;
        expectRow(kToolMenu, toolXs, line, 1);
    }
}

TEST(ColoringBook, UnusableLineArtLeadsToTheMenuWithALogLine) {
    Child child;
    child.assets().put("02.png", bytesOf("not a picture"));
    // This one is a valid PNG that decodes without trouble, so it is the page that has to turn it
    // down as line art.
    child.assets().put("03.png", encodePng(Image(768, 982)).value_or(Bytes()));
    for (const int pictureNo : {2, 3, 77}) {
        child.startPicture(SceneId::Coloring, pictureNo);
        EXPECT_TRUE(child.spriteOf("btnplay.png"));
        // The log is shared by the three rounds and grows, hence Contains and not an exact list.
        EXPECT_THAT(child.log.lines, Contains(HasSubstr(fmt::format("{:02}.png", pictureNo))));
    }
}

TEST(ColoringBook, WithoutSeedsAllAreasAreOneRegion) {
    Child child;
    // The list breaks off in the middle, so it cannot be read. The page has to open all the same,
    // without seeds to part the areas.
    child.assets().put("dict1.plist", bytesOf("<plist><dict><key>objects"));
    child.startPicture(SceneId::Coloring);
    child.chooseSlot(2);
    child.chooseTool(PaintTool::Bucket);
    child.dab(100, 100);
    // The bucket was used at 100,100, far from this point, and the red has reached it.
    EXPECT_EQ(child.canvasColor(600, 100), kRed);
}

} // namespace
} // namespace quendrow
