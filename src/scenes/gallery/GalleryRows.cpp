#include "scenes/gallery/GalleryRows.h"

#include <algorithm>

namespace quendrow {
namespace {

/// Not a library sort: these very exchanges decide the order of pictures saved in the same second. It is
/// quadratic, but only in the pictures of one day.
void putLatestFirst(std::vector<FData>& day) {
    for (auto place = day.begin(); place != day.end(); ++place)
        for (auto other = place + 1; other != day.end(); ++other)
            if (place->isec < other->isec)
                std::iter_swap(place, other);
}

} // namespace

void GalleryRows::getData(const PictureRegistry& registry) {
    std::map<int, std::vector<FData>, std::greater<>> days;
    for (const FData& record : registry.rowsByDate())
        days[record.idate].push_back(record);

    for (auto& [date, day] : days) {
        putLatestFirst(day);
        for (const FData& record : day) {
            if (record.itype == kDeletedPicture)
                continue;
            records_.push_back(record);
            ++dateGroups_[date];
        }
    }
}

std::optional<int> GalleryRows::indexOf(int ID) const {
    const auto found = std::ranges::find(records_, ID, &FData::ID);
    if (found == records_.end())
        return std::nullopt;
    return static_cast<int>(found - records_.begin());
}

bool GalleryRows::checkDateSum(int date) const {
    const auto group = dateGroups_.find(date);
    return group != dateGroups_.end() && group->second > 0;
}

void GalleryRows::erase(int index) {
    const int date = records_[index].idate;
    records_.erase(records_.begin() + index);
    --dateGroups_[date];
    if (!checkDateSum(date))
        dateGroups_.erase(date);
}

} // namespace quendrow
