/*
 * Turns the day groups into positions before any scrolling: planGrid() walks a single y down from
 * the top of the screen, placing a label and then rows for each day, and the y left at the end
 * gives the scroll range. Nothing is kept between calls. Heights grow upwards, so the walk goes
 * down only with a negative rowStep.
 */
#include "scenes/gallery/GridPlan.h"

#include "scenes/gallery/GalleryLayout.h"
#include "scenes/shell/ThumbnailGrid.h"

#include <fmt/core.h>

namespace quendrow {
namespace {

constexpr double kFirstLabelDepth = 1.4; // From the top of the screen, in bar heights.
constexpr int kLabelGapPercent = 55;     // Above and below a label, of a row step.
constexpr int kTrackInset = 4;

ScrollRange scrollRangeFor(int scrollMax, int designHeight, int barHeight) {
    const int inset = barHeight + kTrackInset;
    const int trackLength = designHeight - 2 * inset;
    // The track stands for the visible part, so the content is scrollMax longer than it.
    const int thumbLength = thumbLengthFor(trackLength, scrollMax + trackLength);
    return {.scrollMax = scrollMax,
            .trackLength = trackLength,
            .thumbLength = thumbLength,
            .thumbTopY = designHeight - inset - thumbLength / 2,
            .thumbBottomY = inset + thumbLength / 2};
}

} // namespace

GridPlan planGrid(const GalleryRows::DateGroups& days, const Device& device) {
    const GalleryLayout& layout = kGalleryLayouts[device.platformType];
    const ThumbnailGrid& grid = kThumbnailGrids[device.platformType];
    // Multiplied first, so that a gap of whole units is exact and the truncation cannot lose one.
    const auto gapBelow = [&](int y) {
        return static_cast<int>(y + layout.rowStep * kLabelGapPercent / 100.0);
    };

    GridPlan plan;
    int y = static_cast<int>(device.designHeight - kFirstLabelDepth * layout.barHeight);
    for (const auto& [date, count] : days) {
        std::optional<Point> label = Point(device.designWidth * layout.dayLabelX, y);
        const int firstRowY = gapBelow(y);
        for (int n = 0; n < count; ++n) {
            // The integer division comes first, so the pictures of one row share a y. With rowStep
            // -200 and a label at 1000, rows stand at 890 and 690, and after four pictures the
            // next label is at 580.
            y = firstRowY + n / ThumbnailGrid::kColumns * layout.rowStep;
            plan.places.push_back({Point(grid.columnX(n), y), std::exchange(label, std::nullopt)});
        }
        y = gapBelow(y);
    }
    plan.range = scrollRangeFor(std::max(layout.barHeight - y, 0), device.designHeight, layout.barHeight);
    return plan;
}

std::string dayLabelText(int date, int todayDate) {
    if (date == todayDate)
        return "Today";
    const auto [year, month, day] = CalendarDate(date);
    // 20240305 reads "3 . 5" during 2024 and "2024 . 3 . 5" in another year.
    return year == CalendarDate(todayDate).year ? fmt::format("{} . {}", month, day)
                                                : fmt::format("{} . {} . {}", year, month, day);
}

} // namespace quendrow
