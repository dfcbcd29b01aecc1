/*
 * Drives a KineticScroll by hand on an empty layer and checks the content's position, the fling's
 * speed and the thumb frame by frame. A test places the content with grab, drags it with pull, and
 * may then release it and record or count frames. The finger's height carries over from one helper
 * to the next, so pull needs a grab before it.
 */
#include "scenes/shell/KineticScroll.h"

#include "support/Matchers.h"
#include "support/TestApp.h"

namespace quendrow {
namespace {

using enum ScrollTouchState;
using testing::FloatNear;
using testing::Pointwise;

constexpr ScrollRange kRange{
    .scrollMax = 2000, .trackLength = 400, .thumbLength = 100, .thumbTopY = 850, .thumbBottomY = 550};

/// A scroll with the list's feel, on an empty layer of the menu scene.
struct Scrolling : testing::Test {
    TestApp app;
    // The comma runs skipIntro first, so the cast sees the scene that follows the intro; it throws
    // if that is no CommonS.
    CommonS& scene = (app.skipIntro(), dynamic_cast<CommonS&>(app.scene()));
    Layer& layer = scene.add<Layer>({}, scene.size);
    KineticScroll scroll{scene, kListFeel};
    const Node* thumb;
    float fingerY = 0;

    Scrolling() {
        scroll.attach(layer);
        scroll.setRange(kRange, {.tag = 401}, 0);
        thumb = scene.childByTag(401);
    }

    /// Where the content is after each of these frames.
    std::vector<float> frames(int count) {
        std::vector<float> places;
        for (int i = 0; i < count; ++i) {
            app.frames();
            scroll.touchAnimated();
            places.push_back(layer.position.y);
        }
        return places;
    }

    /// Starts a drag with the content at `position`.
    void grab(float position) {
        scroll.stop();
        scroll.jumpTo(position);
        scroll.press({0, 0});
        // Twenty units begin the drag but do not move the content, so later pulls count from
        // `position`.
        scroll.move({0, fingerY = 20});
    }

    // Moves the finger on from its last place and runs one frame. Inside the range, the travel is
    // then also the speed, in units a frame, with which a release starts its fling.
    float pull(float travel) {
        scroll.move({0, fingerY += travel});
        return frames(1)[0];
    }

    int framesUntilIdle() {
        int count = 0;
        // The limit ends the loop if the scroll never comes to rest.
        for (; scroll.scrollTouchState() != Idle && count < 1000; ++count)
            frames(1);
        return count;
    }
};

TEST_F(Scrolling, TheContentFollowsInWholeUnitsAndIsDampedBeyondAnEnd) {
    grab(0);
    EXPECT_EQ(pull(0), 0);
    EXPECT_EQ(pull(-10), -10);
    // The content is already beyond the end, so only 0.45 of the travel counts: -10 - 4.5.
    EXPECT_EQ(pull(-10), -14.5);

    grab(1840);
    EXPECT_EQ(pull(0.75), 1840);
    EXPECT_EQ(pull(-0.75), 1840);
    EXPECT_EQ(pull(160.75), 2000);
    EXPECT_EQ(pull(10), 2004.5);
}

TEST_F(Scrolling, AFlingDecaysEachFrameFromAtMostAHundred) {
    grab(0);
    pull(150);
    EXPECT_FALSE(scroll.release());
    // The speeds are 100, 93 and 86.49: the drag's 150 is cut to 100 and each frame keeps 0.93 of
    // it.
    EXPECT_THAT(frames(3), Pointwise(FloatNear(1e-3), {250.0, 343.0, 429.49}));

    // 10 x 0.93^42 is the first speed below a half.
    grab(1000);
    pull(-10);
    scroll.release();
    EXPECT_EQ(framesUntilIdle(), 43);
    EXPECT_NEAR(layer.position.y, 990 - 10 * (1 - std::pow(0.93, 42)) / 0.07, 0.01);
    EXPECT_FALSE(scroll.flinging());
}

TEST_F(Scrolling, BeyondAnEndAFlingHalvesItsSpeedRestsAFrameAndEasesBack) {
    grab(3);
    pull(-2);
    scroll.release();
    // Speed 2 decays to 1.86, then frames that begin beyond the end halve it to 0.93 and 0.465,
    // which is too slow to go on.
    EXPECT_THAT(frames(5), Pointwise(FloatNear(1e-3), {-1.0, -2.86, -3.79, -3.79, -3.79 * 0.85}));
    EXPECT_FALSE(scroll.flinging());
    // 3.79 x 0.85^13 is the first distance below a half.
    EXPECT_EQ(framesUntilIdle(), 12);
    EXPECT_EQ(layer.position.y, 0);

    // It turns back at once when it is more than 0.45 of the track beyond the end.
    grab(1899);
    pull(100);
    scroll.release();
    // The content is 192 beyond the end, more than 0.45 x 400 = 180, and eases back to 192 x 0.85
    // = 163.2.
    EXPECT_THAT(frames(4), Pointwise(FloatNear(1e-3), {2099.0, 2192.0, 2192.0, 2163.2}));
}

TEST_F(Scrolling, ADragLetGoBeyondAnEndEasesBackWhateverItsSpeed) {
    grab(2000);
    pull(100);
    scroll.release();
    EXPECT_NEAR(frames(1)[0], 2000 + 45 * 0.85, 1e-3);
    framesUntilIdle();
    EXPECT_EQ(layer.position.y, 2000);
}

TEST_F(Scrolling, TheThumbTravelsItsTrackAndIsSquashedAgainstItsEnds) {
    const auto thumbAt = [&](float start, float travel) {
        grab(start);
        pull(travel);
        EXPECT_FLOAT_EQ(thumb->position.x, 0.99f * 768);
        return Point(thumb->position.y, thumb->scale.y);
    };
    EXPECT_THAT(thumbAt(400, 100), IsAt(775, 1));
    // The outer edge stays put while the thumb shrinks: 850 + 100 / 2 and 862.5 + 75 / 2 are both
    // 900.
    EXPECT_THAT(thumbAt(0, -10), IsAt(862.5, 0.75));
    EXPECT_THAT(thumbAt(2000, 10), IsAt(545, 0.9));
    EXPECT_THAT(thumbAt(1999, 40), IsAt(502.5, 0.05));
}

TEST_F(Scrolling, TheThumbShowsWhileTheContentMoves) {
    grab(100);
    frames(4);
    EXPECT_NEAR(thumb->opacity, 0.5, 1e-4);
    frames(3);
    scroll.release();
    framesUntilIdle();
    frames(6);
    EXPECT_NEAR(thumb->opacity, 1, 1e-4);
    frames(3);
    EXPECT_NEAR(thumb->opacity, 0.5, 1e-4);

    grab(100);
    frames(10);
    EXPECT_EQ(thumb->opacity, 1);
}

} // namespace
} // namespace quendrow
