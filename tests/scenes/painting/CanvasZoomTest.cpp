/*
 * Pinches and pans the canvas in zoom mode and then paints on the enlarged canvas. The fixture
 * enters zoom mode on a new picture with a red brush, and pinch leaves one finger down so that a
 * test can go on panning with it or end the gesture with lift. Scale and position stay in force
 * when zoom mode is left with the brush, and the minus button sets them back. The last test covers
 * the controls that zoom mode hides, disables and brings back.
 */
#include "support/Child.h"
#include "support/Matchers.h"

namespace quendrow {
namespace {

constexpr Point kCenter{384, 512};

// Every test starts in zoom mode at scale 1, with the brush already chosen for when it leaves that
// mode.
class Zooming : public testing::Test {
protected:
    Zooming() {
        child.startPicture(SceneId::Coloring);
        child.chooseSlot(2);
        child.chooseTool(PaintTool::Brush);
        child.press("btnglasses.png");
    }

    /// Two fingers go from one distance to another in a single move, and the first is lifted.
    void pinch(float from, float to) {
        child.down(kCenter - Point(from / 2, 0), 0);
        child.down(kCenter + Point(from / 2, 0), 1);
        // Posted directly, ahead of finger 1's move, so that the distance does not pass through a
        // value halfway.
        child.director().touches().post({FingerEvent::Kind::Move, 0, kCenter - Point(to / 2, 0)});
        child.move(kCenter + Point(to / 2, 0), 1);
        child.up(kCenter, 0);
    }

    // Finger 1 is still down after pinch() and has to be lifted before the next one, which puts it
    // down again.
    void lift() { child.up(kCenter, 1); }
    const Node& canvas() { return *child.scene().childByTag(600); }

    Child child;
};

TEST_F(Zooming, APinchIsDampedAndStaysBetweenOneAndFour) {
    // Each scale builds on the one before, and only 0.6 of the relative change counts: 100 to 200
    // gives 1 + 0.6 * 1 = 1.6, then 200 to 100 gives 1.6 * (1 - 0.6 * 0.5) = 1.12. The first and
    // last steps run into the limits. A start distance of 0 has no ratio and changes nothing.
    const struct {
        float from, to, scale;
    } steps[] = {{100, 50, 1}, {100, 200, 1.6f}, {0, 300, 1.6f}, {200, 100, 1.12f}, {20, 700, 4}};
    for (const auto& step : steps) {
        pinch(step.from, step.to);
        lift();
        EXPECT_FLOAT_EQ(canvas().scale.x, step.scale) << step.from << " to " << step.to;
    }
}

TEST_F(Zooming, TheFingerLeftOverPansAsFarAsTheCanvasCoversItsWindow) {
    pinch(60, 160);
    ASSERT_FLOAT_EQ(canvas().scale.x, 2);
    // The pinch left this finger 80 to the right of the centre, so it moves by 30 and -20, and the
    // canvas by the same amount.
    child.move(kCenter + Point(80 + 30, -20), 1);
    EXPECT_THAT(canvas().position, IsAt(30, -20));
    child.move({3000, 3000}, 1);
    // The window reaches from 0, 120 to 768, 924. However far the finger goes, a corner of the
    // canvas stops at the matching corner of the window, so no gap opens.
    EXPECT_THAT(transformed(canvas().toScreen(), {0, 120}), IsAt(0, 120));
    child.move({-3000, -3000}, 1);
    EXPECT_THAT(transformed(canvas().toScreen(), {768, 924}), IsAt(768, 924));
}

TEST_F(Zooming, PaintingGoesOnUnderTheFingerOnTheEnlargedCanvas) {
    pinch(60, 160);
    lift();
    EXPECT_FALSE(child.spriteOf("btnsave.png"));
    child.press("btnbrush.png");
    child.drag({84, 712}, {104, 712});
    child.wait(0.1);
    child.tap({600, 980}); // The canvas is there too now, but under the banner.
    child.wait(0.1);

    child.press("btnglasses.png");
    child.press("btnglassesminus.png");
    // At scale 2 around 384, 512 the screen point 84, 712 is the canvas point 384 - 300 / 2, 512 +
    // 200 / 2. Back at scale 1 it is seen at 234, 612. The tap under the banner would have shown
    // at 492, 746 in the same way.
    EXPECT_EQ(child.colorAt({234, 612}), kRed);
    EXPECT_EQ(child.colorAt({84, 712}), kWhite);
    EXPECT_EQ(child.colorAt({492, 746}), kWhite);
}

TEST(ZoomMode, ClosesAPopUpSilentlyAndTakesThePlaceOfTheBars) {
    constexpr int kButtonMenu = 1102, kToolMenu = 802, kZoomBar = 1200, kZoomMenu = 1201;
    Child child;
    child.startPicture(SceneId::Coloring);
    const auto& toolMenu = dynamic_cast<const Menu&>(*child.control(kToolMenu));
    const auto shown = [&](int tag) { return child.control(tag)->isShown(); };
    const std::pair<void (Child::*)(), int> popUps[] = {{&Child::toggleTools, 900},
                                                        {&Child::toggleSizes, 1000}};
    for (const auto& [open, strip] : popUps) {
        (child.*open)();
        ASSERT_TRUE(child.control(strip));
        child.audio.heard.clear();
        child.press("btnglasses.png");
        // One sound, for the button itself: the pop-up closes without a sound of its own.
        EXPECT_THAT(child.audio.heard, ElementsAre("s_menu.mp3"));
        EXPECT_FALSE(child.control(strip));
        EXPECT_TRUE(shown(kZoomBar) && shown(kZoomMenu) && !shown(kButtonMenu));
        EXPECT_TRUE(toolMenu.isShown() && !toolMenu.enabled);

        // The brush leaves zoom mode, which also restores the bars for the next round.
        child.press("btnbrush.png");
        EXPECT_TRUE(!shown(kZoomBar) && !shown(kZoomMenu) && shown(kButtonMenu));
        EXPECT_TRUE(toolMenu.enabled);
    }
}

} // namespace
} // namespace quendrow
