#pragma once

namespace quendrow {

/// The values of `FData::itype`.
constexpr int kDeletedPicture = 0; ///< The gallery passes over such a row.
constexpr int kDrawing = 1;
constexpr int kColoring = 2;

/// One row of the picture registry, in column order.
struct FData {
    int ID = 0;
    int itype = 0;
    int inumber = 0;  ///< The line-art picture of a colouring.
    int ifnumber = 0; ///< The number in the names of its saved files.
    int idate = 0;    ///< The local date of the last save, as YYYYMMDD.
    int isec = 0;     ///< Seconds since midnight at the last save.

    bool operator==(const FData&) const = default;
};

} // namespace quendrow
