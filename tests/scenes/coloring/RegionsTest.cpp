#include "app/PictureFormat.h"
#include "scenes/coloring/LineArt.h"
#include "scenes/coloring/RegionSeedFile.h"
#include "support/Matchers.h"
#include "support/Sandbox.h"

namespace quendrow {
namespace {

constexpr Rgba kCore{1, 1, 1, 255};

TEST(LineArt, OnlyTheExactCoreColourIsLine) {
    Image art(kLineArtWidth, kLineArtHeight);
    const Rgba colors[] = {kCore, {1, 1, 1, 254}, {0, 0, 0, 255}, {2, 1, 1, 255}};
    std::ranges::copy(colors, &art.at(0, 90));
    art.at(1, 89) = kCore;
    EXPECT_THAT(lineMapOf(art, PlatformType::Pad9).cells().first(4), ElementsAre(0, 255, 255, 255));
}

TEST(LineArt, AResampledPixelIsLineWhenLineCarriesOverAFifthOfItsWeight) {
    // A phone steps 1.2 columns at a time, so its columns 1 to 4 sample 1.2, 2.4, 3.6 and 4.8.
    const struct {
        int lineColumn;
        std::vector<int> firstColumns;
    } cases[] = {{2, {255, 255, 0, 255, 255}}, {3, {255, 255, 0, 0, 255}}, {4, {255, 255, 255, 0, 255}}};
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
        for (const Point outside : {Point(751, 480), Point(-2, 480), Point(375, 960), Point(1e30, NAN)})
            EXPECT_FALSE(seedPixel({1, outside}, type));
    }
}

TEST(RegionSeeds, AMalformedOneIsLeftOut) {
    const struct {
        const char* where;
        const char* pos;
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
