/*
 * Draws small pictures into render targets and compares what is read back, either as exact pixel
 * values or as a grid with one letter a pixel. The targets hold premultiplied colours, while a
 * saved PNG holds straight ones. The fixture builds its stage first, because a target needs the
 * renderer of the stage's director.
 */
#include "platform/gfx/Png.h"
#include "platform/gfx/Typeface.h"
#include "support/Matchers.h"
#include "support/Stage.h"

namespace quendrow {
namespace {

struct Pixels : testing::Test {
    Stage stage;
    TempFolder folder;
    LogCapture log;

    RenderTarget target(int width, int height, Rgba color = kTransparent) {
        return {stage.director.renderer(), width, height, color};
    }
};

TEST_F(Pixels, EveryPremultipliedValueSurvivesDrawingSavingAndReopening) {
    // Odd sides, so that no texture coordinate is a round number.
    Image all(257, 259);
    // Red and green share out the alpha, so both run through the values from 0 up to it. No
    // channel exceeds its alpha, which is what makes the colours valid as premultiplied.
    for (int alpha = 0; alpha < 256; ++alpha)
        for (int value = 0; value <= alpha; ++value)
            all.at(value, alpha) = {std::uint8_t(value), std::uint8_t(alpha - value), 0, std::uint8_t(alpha)};

    RenderTarget canvas = target(all.width, all.height);
    canvas.draw(Texture(all), {.position = canvas.center()});
    EXPECT_EQ(canvas.read(), all);

    folder.put("saved.png", canvas.toPng().value_or(Bytes()));
    // The pixel at 51,51 is {51, 0, 0, 51} premultiplied, and 51 * 255 / 51 makes it 255 in the
    // file. Falling back on the unsaved image would give 51, so a failed load fails here too.
    EXPECT_EQ(loadPng(folder / "saved.png").value_or(all).at(51, 51), (Rgba{255, 0, 0, 51}));
    canvas.clear(kTransparent);
    canvas.draw(*loadTexture(folder / "saved.png"), {.position = canvas.center()});
    EXPECT_EQ(canvas.read(), all);
}

TEST_F(Pixels, PositionsCountFromTheBottomAndRowsFromTheTop) {
    RenderTarget inner = target(4, 3, withAlpha(kBlack));
    inner.draw(*textureOf({"RG", "BW"}), {.position = {1, 0}, .anchor = {0, 0}});
    EXPECT_EQ(gridOf(inner.read()), (Grid{"....", ".RG.", ".BW."}));
    EXPECT_EQ(gridOf(inner.read(1, 1, 3, 1)), Grid{"RG."});

    RenderTarget outer = target(6, 3, withAlpha(kWhite));
    // Twice as wide, the inner picture covers x from -3 to 5. The centre of the first column, 0.5,
    // falls on (0.5 + 3) / 2 = 1.75, the inner column 1, which holds R and B.
    outer.draw(*inner.texture(), {.position = {1, 1.5f}, .scale = {2, 1}, .filter = Filter::Nearest});
    EXPECT_EQ(gridOf(outer.read()), (Grid{".....W", "RGG..W", "BWW..W"}));
}

TEST_F(Pixels, OneBlendCoversWhatIsThereAndTheOtherFillsWhatIsLeft) {
    const auto blended = [&](Blend blend, Rgba under, Rgba over) {
        RenderTarget pixel = target(1, 1, under);
        pixel.draw(Texture(Image(1, 1, over)), {.position = pixel.center(), .blend = blend});
        return pixel.read().at(0, 0);
    };
    // The upper alpha of 51 is a fifth, so four fifths of the blue remain: 200 * 0.8 = 160.
    EXPECT_EQ(blended(Blend::Premultiplied, {0, 0, 200, 255}, {51, 0, 0, 51}), (Rgba{51, 0, 160, 255}));
    EXPECT_EQ(blended(Blend::Saturate, kTransparent, {200, 0, 0, 51}), (Rgba{40, 0, 0, 51}));
    // The source is weighted by the smaller of its own alpha and the room left below: (255 - 204)
    // / 255 is a fifth, and 200 / 5 = 40. With no room left, as in the next case, nothing is
    // added.
    EXPECT_EQ(blended(Blend::Saturate, {0, 0, 204, 204}, {200, 0, 0, 255}), (Rgba{40, 0, 204, 255}));
    EXPECT_EQ(blended(Blend::Saturate, {0, 0, 200, 255}, {200, 0, 0, 255}), (Rgba{0, 0, 200, 255}));
}

TEST_F(Pixels, TheCacheSharesATextureOnlyWhileItIsInUse) {
    TextureCache cache(folder.path());
    EXPECT_FALSE(cache.get("a.png"));
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("a.png")));

    folder.put("a.png", encodePng(Image(1, 1)).value_or(Bytes()));
    SharedTexture first = cache.get("a.png");
    EXPECT_EQ(cache.get("a.png"), first);
    folder.put("a.png", encodePng(Image(2, 1)).value_or(Bytes()));
    // Loading past the cache shows that the file has really changed before the last user lets go
    // of the old texture.
    EXPECT_EQ(loadTexture(folder / "a.png")->width(), 2);
    first.reset();
    EXPECT_EQ(cache.get("a.png")->width(), 2);
}

TEST_F(Pixels, TextIsSetTheRightWayUpAndAMissingFontIsLoggedOnce) {
    Typeface typeface(assetFolder() / "fonts/Mirel_Comic_Serif.ttf");
    const SharedTexture letter = typeface.render("L", 60);
    ASSERT_TRUE(letter);
    RenderTarget paper = target(letter->width(), letter->height(), withAlpha(kBlack));
    paper.draw(*letter, {.position = paper.center()});
    std::vector<std::ptrdiff_t> inkByRow;
    for (const std::string& row : gridOf(paper.read()))
        if (const auto ink = std::ranges::count(row, 'W'))
            inkByRow.push_back(ink);
    ASSERT_GT(inkByRow.size(), 30);
    // An L has a thin stem above and a wide foot below. Taking the third inked row from either end
    // keeps clear of the outermost rows of the letter.
    EXPECT_GT(inkByRow.end()[-3], 3 * inkByRow[2]);

    Typeface absent(folder / "absent.ttf");
    EXPECT_FALSE(absent.render("a", 20) || absent.render("b", 20));
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("absent.ttf")));
}

} // namespace
} // namespace quendrow
