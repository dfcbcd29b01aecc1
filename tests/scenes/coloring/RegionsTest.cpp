/*
 * Checks how a colouring picture becomes a line map, and how the seeds of its regions are read and
 * placed. The art goes through lineMapOf, which crops and scales it to the device and gives 0 for
 * a line and 255 elsewhere. Seeds take two steps: parseRegionSeeds turns a property list into ids
 * and points, and seedPixel turns such a point into a canvas pixel, or into nothing.
 */
#include "app/PictureFormat.h"
#include "scenes/coloring/LineArt.h"
#include "scenes/coloring/RegionSeedFile.h"
#include "support/Matchers.h"
#include "support/Sandbox.h"

#include <spng.h>

#include <cstdlib>
#include <memory>

namespace quendrow {
namespace {

constexpr Rgba kCore{1, 1, 1, 255};

TEST(LineArt, OnlyTheExactCoreColourIsLine) {
    Image art(kLineArtWidth, kLineArtHeight);
    const Rgba colors[] = {kCore, {1, 1, 1, 254}, {0, 0, 0, 255}, {2, 1, 1, 255}};
    // On Pad9 the map starts at row 90 of the art, so these four pixels become its first four
    // cells. The near misses are off by one in alpha, in all three colours and in red.
    std::ranges::copy(colors, &art.at(0, 90));
    // A crop that began one row too high would show this pixel as a 0 in the second cell.
    art.at(1, 89) = kCore;
    EXPECT_THAT(lineMapOf(art, PlatformType::Pad9).cells().first(4), ElementsAre(0, 255, 255, 255));
}

/// A colouring picture stored without an alpha channel: white, with the given pixels in the line colour.
Bytes opaqueLineArt(std::initializer_list<glm::ivec2> lines) {
    std::vector<std::uint8_t> rgb(std::size_t{kLineArtWidth} * kLineArtHeight * 3, 255);
    // Three bytes make a pixel, so {2, 90} starts at byte (90 * kLineArtWidth + 2) * 3.
    for (const glm::ivec2 line : lines)
        std::fill_n(&rgb[(std::size_t(line.y) * kLineArtWidth + line.x) * 3], 3, 1);
    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> codec(spng_ctx_new(SPNG_CTX_ENCODER),
                                                                    spng_ctx_free);
    spng_ihdr header{};
    header.width = kLineArtWidth;
    header.height = kLineArtHeight;
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
    spng_set_option(codec.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_ihdr(codec.get(), &header);
    Bytes png;
    // Any error code leaves png empty.
    if (spng_encode_image(codec.get(), rgb.data(), rgb.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) == 0) {
        std::size_t size = 0;
        int error = 0;
        // The encoded buffer passes to the caller, apart from the context, and has to be released
        // with free.
        const std::unique_ptr<std::uint8_t, decltype(&std::free)> buffer(
            static_cast<std::uint8_t*>(spng_get_png_buffer(codec.get(), &size, &error)), std::free);
        if (buffer)
            png.assign(buffer.get(), buffer.get() + size);
    }
    return png;
}

TEST(LineArt, WithoutAlphaItCountsAsOpaque) {
    const TempFolder assets;
    assets.put("05.png", opaqueLineArt({{0, 90}, {2, 90}}));
    const std::optional<Image> art = loadLineArt(assets.path(), 5);
    ASSERT_TRUE(art);
    EXPECT_THAT(lineMapOf(*art, PlatformType::Pad9).cells().first(4), ElementsAre(0, 255, 0, 255));
}

TEST(LineArt, AResampledPixelIsLineWhenLineCarriesOverAFifthOfItsWeight) {
    // A phone steps 1.2 columns at a time, so its columns 1 to 4 sample 1.2, 2.4, 3.6 and 4.8.
    const struct {
        int lineColumn;
        std::vector<int> firstColumns;
    } cases[] = {{2, {255, 255, 0, 255, 255}}, {3, {255, 255, 0, 0, 255}}, {4, {255, 255, 255, 0, 255}}};
    // With the line in column 2, the phone's column 2 samples 2.4 and takes 0.6 of it, which makes
    // a line. Column 1 samples 1.2 and takes just 0.2, which is not enough.
    for (const auto& c : cases) {
        Image art(kLineArtWidth, kLineArtHeight);
        art.at(c.lineColumn, 90) = kCore;
        const PixelMap map = lineMapOf(art, PlatformType::Phone);
        EXPECT_THAT(map.cells().first(5), testing::ElementsAreArray(c.firstColumns)) << c.lineColumn;
    }
}

TEST(RegionSeeds, AreMappedOntoEachCanvasOrSkipped) {
    constexpr PerDevice<glm::ivec2> kMiddle{{319, 334}, {375, 480}, {375, 458}, {384, 401}};
    for (const PlatformType type : kAllDevices) {
        EXPECT_EQ(seedPixel({1, {375, 480}}, type), kMiddle[type]);
        EXPECT_EQ(seedPixel({1, {375, 10}}, type).has_value(), type == PlatformType::PhoneHD);
        // Converting 1e30 or NaN to int is undefined, so the range has to be tested while the
        // values are still floating point.
        for (const Point outside : {Point(751, 480), Point(-2, 480), Point(375, 960), Point(1e30, NAN)})
            EXPECT_FALSE(seedPixel({1, outside}, type));
    }
}

TEST(RegionSeeds, AMalformedOneIsLeftOut) {
    const struct {
        const char* where;
        const char* pos;
        // Empty when the seed must be dropped. Leading digits are enough for an id and text
        // without any gives 0, but negative or overflowing numbers are refused.
        std::optional<int> id;
    } cases[] = {
        {"<string>7</string>", "{1.5,2}", 7},
        {"<integer>7</integer>", "{ 1.5, 2 }", 7},
        {"<string>12th</string>", "{1.5,2}", 12},
        {"<string>none</string>", "{1.5,2}", 0},
        {"<string>-3</string>", "{1.5,2}", {}},
        {"<string>99999999999</string>", "{1.5,2}", {}},
        {"<array/>", "{1.5,2}", {}},
        {"<string>7</string>", "1.5,2", {}},
        {"<string>7</string>", "{1.5}", {}},
        {"<string>7</string>", "{1.5,2,3}", {}},
        {"<string>7</string>", "{}", {}},
    };
    for (const auto& c : cases) {
        // The bare true before the dictionary must be passed over without losing the seed after
        // it.
        const std::string xml =
            fmt::format("<plist><dict><key>objects</key><array><true/><dict><key>where</key>{}"
                        "<key>pos</key><string>{}</string></dict></array></dict></plist>",
                        c.where, c.pos);
        const std::vector<RegionSeed> seeds = parseRegionSeeds(PropertyList::parse(bytesOf(xml)));
        ASSERT_EQ(seeds.size(), c.id ? 1 : 0) << xml;
        if (c.id) {
            EXPECT_EQ(seeds[0].id, *c.id);
            EXPECT_EQ(seeds[0].position, Point(1.5, 2));
        }
    }
}

} // namespace
} // namespace quendrow
