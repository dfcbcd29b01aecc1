/*
 * Packs a fill map into run-length records and unpacks it again. Encoding keeps only whether a
 * pixel is open, so any other cell value comes back as closed. The map's size is not in the data,
 * so decoding needs the width that was used when saving, or the rows shift.
 */
#include "scenes/drawing/FillMapFile.h"

#include "paint/engine/Regions.h"

#include <algorithm>

namespace quendrow {
namespace {

constexpr int kClosedPixel = 2;
constexpr int kEndMark = 100;
constexpr std::size_t kRecordSize = 8;

void appendRecord(Bytes& data, std::uint32_t value, std::uint32_t count) {
    for (const std::uint32_t field : {value, count})
        for (int shift = 0; shift < 32; shift += 8)
            data.push_back(static_cast<std::uint8_t>(field >> shift));
}

std::int32_t readField(ByteView data) {
    return data[0] | data[1] << 8 | data[2] << 16 | data[3] << 24;
}

} // namespace

Bytes encodeFillMap(const PixelMap& fillMap) {
    Bytes data;
    const auto cells = fillMap.cells();
    // Cells 1 1 5 1 give the records (1, 2), (2, 1) and (1, 1), then the end mark.
    for (auto run = cells.begin(); run != cells.end();) {
        const bool open = *run == kOpenPixel;
        const auto end =
            std::find_if(run, cells.end(), [open](int cell) { return (cell == kOpenPixel) != open; });
        appendRecord(data, open ? kOpenPixel : kClosedPixel, static_cast<std::uint32_t>(end - run));
        run = end;
    }
    appendRecord(data, kEndMark, 0);
    return data;
}

PixelMap decodeFillMap(ByteView data, int width, int height) {
    PixelMap fillMap(width, height, kOpenPixel);
    std::span<int> rest = fillMap.cells();
    for (; data.size() >= kRecordSize; data = data.subspan(kRecordSize)) {
        const int value = readField(data);
        // The end mark is neither value, so it stops the loop here just as damaged data does.
        if (value != kOpenPixel && value != kClosedPixel)
            break;
        // A negative count becomes 0, and one past the map's end becomes what is left, so first()
        // stays within the span.
        const auto count = std::clamp<std::ptrdiff_t>(readField(data.subspan(4)), 0, std::ssize(rest));
        std::ranges::fill(rest.first(count), value);
        rest = rest.subspan(count);
    }
    return fillMap;
}

} // namespace quendrow
