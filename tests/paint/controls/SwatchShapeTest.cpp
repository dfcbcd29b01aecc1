/*
 * Checks how the shapes of colour swatches are made from picture files. Small pictures are written
 * as PNG from letters, turned into textures by getPaintPattern and getSizeButtonMask, then drawn
 * and read back as letters, so that a test compares rows of text. The pattern is opaque where the
 * source has some red, whatever its alpha, while the mask goes by the alpha.
 */
#include "paint/controls/SwatchShape.h"

#include "platform/gfx/Png.h"
#include "support/Matchers.h"
#include "support/Stage.h"

namespace quendrow {
namespace {

/// Letters for the pixels of a shape's source picture, in straight alpha as files hold them.
const std::map<char, Rgba> kSourcePixels{{'r', {200, 0, 0, 0}}, // Red, but clear.
                                         {'k', {0, 0, 0, 255}}, // Opaque, with no red.
                                         {'x', {1, 9, 9, 255}}, // The least red.
                                         {'.', {0, 0, 0, 0}}};

Bytes pngOf(const Grid& grid) {
    Image image(static_cast<int>(grid[0].size()), static_cast<int>(grid.size()));
    // A grid is read row by row: at width 3, pixel 5 is row 1, column 2. Rows must be as long as
    // the first, and the lookup throws on a letter without a pixel.
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = kSourcePixels.at(grid[i / image.width][i % image.width]);
    return encodePng(image).value_or(Bytes());
}

struct Shapes : testing::Test {
    Stage stage;
    TempFolder assets;
    LogCapture log;

    /// A box of a shape, rows from the top: 'W' opaque white, '-' clear, '?' anything else.
    Grid boxOf(const SharedTexture& shape, int x, int row, int width, int height) {
        RenderTarget target(stage.director.renderer(), shape->width(), shape->height(), kTransparent);
        // Nearest filtering keeps neighbouring pixels from mixing, which would turn the edges into
        // '?'.
        target.draw(*shape, {.anchor = {0, 0}, .filter = Filter::Nearest});
        const Image box = target.read(x, row, width, height);
        Grid grid(height, std::string(width, '?'));
        for (std::size_t i = 0; i < box.pixels.size(); ++i) {
            if (box.pixels[i] == withAlpha(kWhite))
                grid[i / width][i % width] = 'W';
            else if (box.pixels[i] == kTransparent)
                grid[i / width][i % width] = '-';
        }
        return grid;
    }
};

TEST_F(Shapes, ChartSwatchesFollowTheFirstByteAndTheSizeSwatchTheAlpha) {
    const Grid source{"rkx", "xr.", "k.x"};
    assets.put("colorin.png", pngOf(source));
    assets.put("t80.png", pngOf(source));

    const SharedTexture pattern = getPaintPattern(assets.path());
    EXPECT_EQ(std::pair(pattern->width(), pattern->height()), std::pair(72, 72));
    // The 'r' is clear yet counts here, and the 'k' is opaque yet does not. The fourth row and
    // column lie beyond the source and stay clear.
    EXPECT_EQ(boxOf(pattern, 0, 0, 4, 4), (Grid{"W-W-", "WW--", "--W-", "----"}));

    const SharedTexture mask = getSizeButtonMask(assets.path());
    EXPECT_EQ(std::pair(mask->width(), mask->height()), std::pair(80, 80));
    EXPECT_EQ(boxOf(mask, 0, 0, 4, 4), (Grid{"-WW-", "W---", "W-W-", "----"}));
}

TEST_F(Shapes, APictureTooLargeIsCroppedAndAMissingOneGivesAClearShape) {
    Grid wide(2, std::string(100, 'x'));
    wide[1][70] = 'k';
    assets.put("colorin.png", pngOf(wide));

    const SharedTexture pattern = getPaintPattern(assets.path());
    EXPECT_EQ(std::pair(pattern->width(), pattern->height()), std::pair(72, 72));
    // The gap stays at column 70, the middle of the box. Squeezing 100 columns into 72 would have
    // moved it to about 50.
    EXPECT_EQ(boxOf(pattern, 69, 0, 3, 3), (Grid{"WWW", "W-W", "---"}));

    const SharedTexture none = getSizeButtonMask(assets.path());
    EXPECT_EQ(boxOf(none, 0, 0, 2, 2), (Grid{"--", "--"}));
    EXPECT_THAT(log.lines, Contains(HasSubstr("t80.png")));
}

} // namespace
} // namespace quendrow
