#pragma once

#include "scenes/gallery/GalleryRows.h"
#include "scenes/shell/ScrollBar.h"

namespace quendrow {

/// Where one picture stands in the list, before any scrolling.
struct GridPlace {
    Point centre;
    std::optional<Point> dayLabel; ///< The left end of the label over it, for the first picture of a day.
};

/// The whole list as numbers: a label for each day, and under it that day's pictures in three columns.
struct GridPlan {
    std::vector<GridPlace> places; ///< One for each picture, from the top down.
    ScrollRange range;
};

GridPlan planGrid(const GalleryRows::DateGroups& days, const Device& device);

/// "Today", or the date without the year while it is this year's. Both dates are YYYYMMDD.
std::string dayLabelText(int date, int todayDate);

} // namespace quendrow
