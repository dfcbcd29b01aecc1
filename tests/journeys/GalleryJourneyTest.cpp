#include "platform/gfx/Png.h"
#include "scenes/shell/ThumbnailGrid.h"
#include "support/Matchers.h"
#include "support/TestApp.h"

#include <fmt/core.h>

namespace quendrow {
namespace {

constexpr PerDevice<int> kFirstRowY{.phone = 707, .phoneHD = 1006, .pad = 948, .pad9 = 799};

/// How far a black line on white differs from itself when it is drawn half a pixel away.
constexpr int kHalfPixelOff = 135;

struct Difference {
    int largest = 0; ///< In any channel of any pixel.
    int total = 0;
};

Image pictureIn(const Path& file) {
    return loadPng(file).value_or(Image(1, 1));
}

/// Between a picture and the part of the screen round `centre`.
Difference differenceFromScreen(TestApp& app, const Image& picture, Point centre) {
    const Image screen = app.screenshot();
    const int left = static_cast<int>(centre.x) - picture.width / 2;
    const int top = screen.height - static_cast<int>(centre.y) - picture.height / 2;
    Difference difference;
    for (int row = 0; row < picture.height; ++row) {
        for (int x = 0; x < picture.width; ++x) {
            const Rgba a = picture.at(x, row), b = screen.at(left + x, top + row);
            const int here = std::max({abs(a.r - b.r), abs(a.g - b.g), abs(a.b - b.b), abs(a.a - b.a)});
            difference = {std::max(difference.largest, here), difference.total + here};
        }
    }
    return difference;
}

class GalleryJourney : public testing::TestWithParam<PlatformType> {
protected:
    TestApp app{GetParam()};
    const Point middle{app.status().designWidth / 2, app.status().designHeight / 2};

    /// A point on the first row of the picture list, and of the gallery.
    Point cell(int column) {
        return Point(kThumbnailGrids[GetParam()].columnX(column), app.status().designHeight - 215);
    }

    void go(const char* button) {
        app.press(button);
        app.settle();
    }

    void paint(float height) {
        if (app.spriteOf("tiptapbtn.png"))
            app.press("tiptapbtn.png");
        // Several strokes, since one that starts on a line of the colouring paints nothing.
        for (const float x : {-200, -90, 20}) {
            app.drag(middle + Point(x, height), middle + Point(x + 100, height));
            app.wait(0.3);
        }
    }

    void saveAndLeave(const char* answer) {
        app.clock.time.seconds += 60;
        app.press("btnsave.png");
        app.press(answer);
        app.wait(3);
        go("btnlistback.png");
    }

    void view(int column) {
        app.tap(cell(column));
        app.wait(0.5);
    }

    void slideToNext() {
        app.drag(middle + Point(150, 0), middle - Point(150, 0));
        app.wait(1);
    }

    /// Gives the picture that the host was handed.
    Image share() {
        app.press("btnshare.png");
        app.wait(0.5);
        EXPECT_THAT(app.host.calls.back(), HasSubstr("handOver "));
        return pictureIn(app.host.calls.back().substr(std::string_view("handOver ").size()));
    }
};

TEST_P(GalleryJourney, TwoPicturesAreSavedViewedPaintedOnSharedAndDeleted) {
    app.skipIntro();
    go("btnplay.png");
    for (const int column : {1, 0}) {
        app.tap(cell(column));
        app.settle();
        paint(0);
        saveAndLeave("btndiasaver.png");
    }

    app.restart();
    app.skipIntro();
    go("btngallery.png");
    ASSERT_THAT(app.labels(), ElementsAre("Today", "2 paintings"));
    view(0);
    EXPECT_THAT(app.labels(), Contains("1 / 2"));
    EXPECT_FALSE(app.spriteOf("01.png"));
    slideToNext();
    EXPECT_THAT(app.labels(), Contains("2 / 2"));
    EXPECT_TRUE(app.spriteOf("01.png"));
    app.press("btnlistback.png");
    app.wait(0.35);

    // Saving over the older picture brings it to the front: first the colouring, then the drawing.
    for (const auto& [scene, number] : {std::pair{SceneId::Coloring, 1}, std::pair{SceneId::Drawing, 2}}) {
        const Path thumbnail = app.data / fmt::format("scimage{:06}.png", number);
        const Image before = pictureIn(thumbnail);
        view(1);
        go("btnbrush.png");
        ASSERT_EQ(app.status().currentSceneId, scene);
        paint(120);
        saveAndLeave("btndiasave.png");
        ASSERT_THAT(app.labels(), ElementsAre("Today", "2 paintings"));
        const Point first(cell(0).x, kFirstRowY[GetParam()]);
        EXPECT_LT(differenceFromScreen(app, pictureIn(thumbnail), first).total,
                  differenceFromScreen(app, before, first).total);
    }

    view(0);
    const Image drawing = share();
    EXPECT_EQ(differenceFromScreen(app, drawing, middle).largest, 0);
    slideToNext();
    const Image coloring = share();
    // The pad's viewer cuts an odd number of rows off the line art.
    EXPECT_LE(differenceFromScreen(app, coloring, middle).largest,
              GetParam() == PlatformType::Pad ? kHalfPixelOff : 2);
    EXPECT_GT(differenceFromScreen(app, drawing, middle).largest, kHalfPixelOff);

    app.press("btntrash.png");
    app.press("btndiayes.png");
    EXPECT_THAT(app.labels(), Contains("1 / 1"));
    app.press("btnlistback.png");
    app.wait(0.35);
    app.down(cell(0));
    app.wait(0.8);
    app.up(cell(0));
    app.press("btntrash.png");
    app.press("btndiayes.png");

    EXPECT_THAT(app.labels(), ElementsAre("0 painting"));
    EXPECT_EQ(app.status().registry.countColumn(), 0);
    EXPECT_THAT(app.data.list(), ElementsAre("savedb.sqlite", "settings.plist", "vdscreenshot.png"));
    EXPECT_THAT(app.log.lines, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EachDevice, GalleryJourney, testing::ValuesIn(kAllDevices));

} // namespace
} // namespace quendrow
