#pragma once

#include "app/PictureRegistry.h"

#include <map>

namespace quendrow {

/// The saved pictures in the gallery's order: the newest day first, and within a day the latest save first.
/// The other parts of the gallery name a picture by its index here.
class GalleryRows {
public:
    /// How many pictures each date has, the newest first.
    using DateGroups = std::map<int, int, std::greater<>>;

    void getData(const PictureRegistry& registry);

    int recordCount() const { return static_cast<int>(records_.size()); }
    bool has(int index) const { return index >= 0 && index < recordCount(); }
    const FData& operator[](int index) const { return records_[index]; }
    std::optional<int> indexOf(int ID) const;

    const DateGroups& dateGroups() const { return dateGroups_; }
    /// Whether the day still has a picture.
    bool checkDateSum(int date) const;

    /// Forgets a picture, and with the last one its day. Those after it move up by one.
    void erase(int index);

private:
    std::vector<FData> records_;
    DateGroups dateGroups_;
};

} // namespace quendrow
