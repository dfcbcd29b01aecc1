/*
 * Checks what lies under the gallery list without opening the scene. GalleryRows reads the
 * registry into live pictures, newest first, with a count for each day. planGrid turns those
 * counts into places for thumbnails and day labels and into a scroll range, and dayLabelText names
 * a day. Wrong counts would therefore shift all the places after them.
 */
#include "scenes/gallery/GalleryRows.h"
#include "scenes/gallery/GridPlan.h"
#include "support/Matchers.h"
#include "support/SavedPictures.h"

#include <climits>

namespace quendrow {
namespace {

using testing::Pair;

TEST(GalleryRows, TheOrderIsThatOfExchangingOverTheWholeRegistry) {
    TestApp app;
    // Few days and few times, so that most pictures share their second with others.
    std::vector<FData> rows = pictureRows(kColoring, 120, 1);
    for (FData& row : rows) {
        // The extreme values would overflow a comparison made by subtraction.
        row.idate = std::array{20260314, 20251231, 0, INT_MIN, INT_MAX}[app.random.below(5)];
        row.isec = std::array{100, 200, 300, INT_MIN, INT_MAX}[app.random.below(5)];
    }
    putPictures(app, rows);

    // This exchange sort is not stable, and pictures with equal times must come out in just the
    // order it leaves. Times 100, 100, 200 for A, B, C on one day become C, B, A, because C
    // changes places with A. A stable sort would give C, A, B.
    std::vector<FData> expected = app.status().registry.rowsByDate();
    for (std::size_t j = 0; j < expected.size(); ++j)
        for (std::size_t k = j + 1; k < expected.size(); ++k)
            if (expected[k].idate == expected[j].idate && expected[j].isec < expected[k].isec)
                std::swap(expected[j], expected[k]);

    GalleryRows gallery;
    gallery.getData(app.status().registry);
    ASSERT_EQ(gallery.recordCount(), 120);
    for (int i = 0; i < 120; ++i)
        EXPECT_EQ(gallery[i].ID, expected[i].ID) << i;
}

TEST(GalleryRows, ADayCountsItsLivePicturesAndGoesWithTheLast) {
    TestApp app;
    putPictures(app, {{1, kDrawing, 0, 1, 20260313, 500},
                      {2, kColoring, 1, 2, 20260314, 100},
                      {3, kColoring, 1, 3, 20260314, 300},
                      {4, kDeletedPicture, 1, 4, 20260312, 200}});
    GalleryRows rows;
    rows.getData(app.status().registry);
    EXPECT_THAT(rows.dateGroups(), ElementsAre(Pair(20260314, 2), Pair(20260313, 1)));
    EXPECT_EQ(rows.indexOf(3), 0);
    EXPECT_EQ(rows.indexOf(4), std::nullopt);

    // Takes an index, not an ID. Index 2 is picture 1, the last of its day, so that day
    // disappears, and index 0 is then picture 3.
    rows.erase(2);
    rows.erase(0);
    EXPECT_THAT(rows.dateGroups(), ElementsAre(Pair(20260314, 1)));
    EXPECT_EQ(rows[0].ID, 2);
}

TEST(GridPlan, EachDeviceHasItsOwnFirstRowAndGapBetweenDays) {
    struct Case {
        Point label;
        int rowY, thirdColumnX, nextLabelY;
    };
    constexpr PerDevice<Case> kCases{.phone = {{19.2f, 834}, 707, 530, 580},
                                     .phoneHD = {{22.5f, 1166}, 1006, 605, 846},
                                     .pad = {{22.5f, 1102}, 948, 603, 794},
                                     .pad9 = {{42.24f, 926}, 799, 612, 672}};
    for (const PlatformType type : kAllDevices) {
        const Case& c = kCases[type];
        // Three pictures fill the first row, so the fourth opens the next day. On each device the
        // row lies midway between the two labels, as with 834, 707 and 580 on the phone.
        const GridPlan plan = planGrid({{20260314, 3}, {20260313, 1}}, deviceOf(type));
        EXPECT_THAT(plan.places[0].dayLabel, testing::Optional(IsAt(c.label.x, c.label.y)));
        EXPECT_THAT(plan.places[2].centre, IsAt(c.thirdColumnX, c.rowY));
        EXPECT_FALSE(plan.places[2].dayLabel);
        EXPECT_THAT(plan.places[3].dayLabel, testing::Optional(IsAt(c.label.x, c.nextLabelY)));
    }
}

TEST(GridPlan, TheScrollRangeCoversWhatDoesNotFit) {
    const auto rangeFor = [](const GalleryRows::DateGroups& days) {
        const ScrollRange r = planGrid(days, deviceOf(PlatformType::Phone)).range;
        return std::vector{r.scrollMax, r.trackLength, r.thumbLength, r.thumbTopY, r.thumbBottomY};
    };
    EXPECT_THAT(rangeFor({}), ElementsAre(0, 772, 772, 480, 480));
    EXPECT_THAT(rangeFor({{20260314, 1}}), ElementsAre(0, 772, 772, 480, 480));
    // Ten pictures make four rows, the last at 707 - 3 * 230 = 17. It has to rise to 126 + 90 =
    // 216, which leaves 199 to scroll.
    EXPECT_THAT(rangeFor({{20260314, 10}}), ElementsAre(199, 772, 613, 560, 400));
}

TEST(GridPlan, ADayIsNamedAsShortlyAsIsClear) {
    EXPECT_EQ(dayLabelText(20260314, 20260314), "Today");
    // The year is left out when it is the same as today's, and months and days lose their leading
    // zeros.
    EXPECT_EQ(dayLabelText(20260105, 20260314), "1 . 5");
    EXPECT_EQ(dayLabelText(20141225, 20260314), "2014 . 12 . 25");
}

} // namespace
} // namespace quendrow
