/*
 * Checks the run-length form of the fill map in both directions. The data is pairs of
 * little-endian 32-bit numbers, a value and a count, closed by the pair 100, 0.
 */
#include "scenes/drawing/FillMapFile.h"
#include "support/Matchers.h"

namespace quendrow {
namespace {

Bytes records(std::initializer_list<int> fields) {
    Bytes data;
    for (const int field : fields)
        for (const int shift : {0, 8, 16, 24})
            data.push_back(static_cast<std::uint8_t>(field >> shift));
    return data;
}

TEST(FillMapFile, IsRunsThatGoOnAcrossRowsAndAnEndMark) {
    EXPECT_THAT(encodeFillMap(PixelMap(640, 670, 1)),
                ElementsAre(1, 0, 0, 0, 0, 0x8B, 6, 0, 0x64, 0, 0, 0, 0, 0, 0, 0));

    PixelMap map(3, 2);
    // Any value but 1 is written as 2, so the 3 ending the first row and the 2 starting the second
    // make one run.
    std::ranges::copy(std::array{1, 1, 3, 2, 1, 4}, map.cells().begin());
    EXPECT_EQ(encodeFillMap(map), records({1, 2, 2, 2, 1, 1, 2, 1, 100, 0}));
}

TEST(FillMapFile, IsReadAsFarAsItMakesSense) {
    // Cells not reached stay 1. A negative count is skipped, a huge one is cut at the last cell,
    // and value 0 or half a pair ends the reading.
    const std::pair<Bytes, const char*> cases[] = {
        {records({1, 2, 2, 2, 1, 1, 2, 1, 100, 0}), "112212"},
        {records({}), "111111"},
        {records({2, 2}), "221111"},
        {records({2, 1, 100, 0, 2, 5}), "211111"},
        {records({2, 1, 0, 2, 2, 3}), "211111"},
        {records({2, 1, 2}), "211111"},
        {records({2, -4, 1, 1, 2, 1}), "121111"},
        {records({1, 4, 2, 0x7fffffff, 2, 9}), "111122"},
    };
    for (const auto& [data, expected] : cases) {
        const PixelMap map = decodeFillMap(data, 3, 2);
        std::string cells;
        for (const int cell : map.cells())
            cells += std::to_string(cell);
        EXPECT_EQ(cells, expected);
    }
}

} // namespace
} // namespace quendrow
