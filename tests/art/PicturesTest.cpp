/*
 * Checks that each picture's line art, region seeds and thumbnail fit together. For each device
 * class the line art goes two ways: into a line map whose regions are labelled from the seeds, and
 * through the renderer onto a transparent canvas. firstFault() compares the two results and gives
 * the first problem as text, or an empty string, which is what the test expects. Drawing needs
 * requireGl() first, while the thumbnails are checked without it.
 */
#include "app/PictureFormat.h"
#include "platform/gfx/Png.h"
#include "platform/gfx/RenderTarget.h"
#include "scenes/coloring/LineArt.h"
#include "scenes/coloring/RegionSeedFile.h"
#include "scenes/shell/ListS.h"
#include "support/Matchers.h"
#include "support/Sandbox.h"

#include <set>

namespace quendrow {
namespace {

constexpr PerDevice<const char*> kClassNames{"Phone", "PhoneHD", "Pad", "Pad9"};

/// The line art alone, as the app lays it over a canvas.
Image inkOnCanvas(const Texture& lineArt, const PictureFormat& format) {
    Renderer renderer;
    // The canvas starts transparent, so the alpha read back is the cover of the ink alone.
    const RenderTarget canvas(renderer, format.canvasWidth, format.canvasHeight, kTransparent);
    const Rect area = format.artArea();
    renderer.draw(canvas.surface(), {.texture = lineArt,
                                     .source = area,
                                     .transform = placeAt(canvas.center(), {area.width / 2, area.height / 2},
                                                          format.lineArtFullScale)});
    return canvas.read();
}

/// The first way in which a picture fails to fill cleanly on one class, if there is any.
std::string firstFault(const Image& lineArt, const Image& ink, const std::vector<RegionSeed>& seeds,
                       PlatformType type) {
    const PixelMap lines = lineMapOf(lineArt, type);
    // Labelling changes its map, so it gets a copy, and the untouched one still tells where the
    // lines are.
    PixelMap regions = lines;
    labelRegions(regions, seeds, type);
    for (const RegionSeed& seed : seeds) {
        // A seed may have no pixel on this class, and is then passed over. The line test comes
        // first, because a seed on a line would otherwise be reported as a merged region.
        const auto pixel = seedPixel(seed, type);
        if (pixel && lines.at(pixel->x, pixel->y) == kLineRegion)
            return fmt::format("seed {} lands on a line at ({}, {})", seed.id, pixel->x, pixel->y);
        if (pixel && regions.at(pixel->x, pixel->y) != seed.id)
            return fmt::format("region {} merges with another at ({}, {})", seed.id, pixel->x, pixel->y);
    }

    // Paper shows wherever the ink lets it and no paint can go.
    const int* region = regions.cells().data();
    const Rgba* cover = ink.pixels.data();
    // One index walks both buffers row by row, so they must have the same size. On a canvas 768
    // wide, 1540 is the pixel (4, 2). Ink with alpha 255 hides whatever is below it, so an
    // unpainted pixel there does no harm.
    for (int i = 0; i < ink.width * ink.height; ++i)
        if (cover[i].a < 255 && (region[i] == kUnlabelledRegion || region[i] == kLineRegion))
            return fmt::format("{} at ({}, {})",
                               region[i] == kLineRegion ? "a white rim" : "an unlabelled pixel",
                               i % ink.width, i / ink.width);
    return {};
}

class EachPicture : public testing::TestWithParam<int> {};
// Range leaves out its end, so the 1 added brings in the last picture.
INSTANTIATE_TEST_SUITE_P(No, EachPicture, testing::Range(1, kLineArtCount + 1),
                         testing::PrintToStringParamName());

TEST_P(EachPicture, FillsCleanlyOnEveryDeviceClass) {
    requireGl();
    const std::string name = lineArtName(GetParam());
    const Image lineArt = loadLineArt(assetFolder(), GetParam()).value_or(Image());
    // Line art that cannot be loaded becomes an empty image, and the test stops here before making
    // a texture of it.
    ASSERT_GT(lineArt.width, 0) << name;
    const Texture texture(premultiplied(lineArt));
    const std::vector<RegionSeed> seeds = loadRegionSeeds(assetFolder(), GetParam());

    for (const PlatformType type : kAllDevices) {
        SCOPED_TRACE(name + " on " + kClassNames[type]);
        EXPECT_EQ(firstFault(lineArt, inkOnCanvas(texture, kPictureFormats[type]), seeds, type), "");
        // Seeds can share an id, so the set counts distinct ids among the seeds that have a pixel
        // on this class.
        std::set<int> ids;
        for (const RegionSeed& seed : seeds)
            if (seedPixel(seed, type))
                ids.insert(seed.id);
        EXPECT_GE(ids.size(), 15);
        EXPECT_LE(ids.size(), 80);
    }
}

TEST(Pictures, HaveThumbnailsThatAreOpaqueAndAllDifferent) {
    std::vector<Image> seen;
    for (int pictureNo = 1; pictureNo <= kLineArtCount; ++pictureNo) {
        const Image thumbnail =
            loadPng(assetFolder() / fmt::format("al{:02}.png", pictureNo)).value_or(Image());
        // A thumbnail that fails to load is caught here, as the test for opaque pixels passes on
        // an empty image.
        EXPECT_TRUE(thumbnail.width == 200 && thumbnail.height == 256) << pictureNo;
        EXPECT_TRUE(std::ranges::all_of(thumbnail.pixels, [](Rgba pixel) { return pixel.a == 255; }))
            << pictureNo;
        // The search comes before the push, or each thumbnail would find itself.
        EXPECT_THAT(seen, Not(Contains(thumbnail))) << pictureNo;
        seen.push_back(thumbnail);
    }
}

} // namespace
} // namespace quendrow
