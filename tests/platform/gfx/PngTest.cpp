#include "platform/gfx/Png.h"

#include "support/Matchers.h"
#include "support/Sandbox.h"

#include <atomic>
#include <functional>

// The tests run under AddressSanitizer, whose allocator can tell of every block that it hands out. Its header
// does not come with every compiler, so the one call is declared here under the runtime's own name.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));

namespace quendrow {
namespace {

std::atomic<bool> watchingBlocks = false;
std::atomic<std::size_t> largestBlock = 0;

/// The size of the largest block allocated while it runs.
std::size_t largestBlockDuring(const std::function<void()>& work) {
    static const int installed = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, std::size_t size) {
            if (watchingBlocks && size > largestBlock)
                largestBlock = size;
        },
        [](const volatile void*) {});
    EXPECT_GT(installed, 0);
    largestBlock = 0;
    watchingBlocks = true;
    work();
    watchingBlocks = false;
    return largestBlock;
}

// Two pixels of the greys 16 and 240.
constexpr const char* kGreyPng =
    "89504e470d0a1a0a0000000d4948445200000002000000010800000000d14920560000000b49444154789c6310f80000"
    "01130101755b66fc0000000049454e44ae426082";
// The two colours of a palette, the first half transparent.
constexpr const char* kPalettePng =
    "89504e470d0a1a0a0000000d4948445200000002000000010803000000c3fc8fb800000006504c544501020304050695"
    "536f480000000174524e5380ad5e5b460000000b49444154789c636060040000040002bf7a3f4a0000000049454e44ae"
    "426082";
// Well formed, and said to be 100000 pixels on a side.
constexpr const char* kEnormousPng =
    "89504e470d0a1a0a0000000d49484452000186a0000186a00806000000a8520bc80000000949444154789c6300000001"
    "00015eff7df90000000049454e44ae426082";
// As that, and said to be 4097 pixels on a side, one beyond the largest that is allowed.
constexpr const char* kJustTooLargePng =
    "89504e470d0a1a0a0000000d4948445200001001000010010806000000d63d9c8c0000000949444154789c6300000001"
    "00015eff7df90000000049454e44ae426082";

Bytes fromHex(const std::string& hex) {
    Bytes bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

TEST(Png, OtherKindsComeOutAsStraightRgba) {
    EXPECT_THAT(decodePng(fromHex(kGreyPng)).value_or(Image()).pixels,
                ElementsAre(Rgba{16, 16, 16, 255}, Rgba{240, 240, 240, 255}));
    EXPECT_THAT(decodePng(fromHex(kPalettePng)).value_or(Image()).pixels,
                ElementsAre(Rgba{1, 2, 3, 128}, Rgba{4, 5, 6, 255}));
}

TEST(Png, ABrokenOrEnormousFileGivesNothingAndOneLogLine) {
    const Bytes good = encodePng(Image(40, 40, {1, 2, 3, 4})).value_or(Bytes());
    ASSERT_TRUE(decodePng(good));
    Bytes flipped = good;
    flipped[good.size() - 24] ^= 1;
    const std::map<std::string, Bytes> files{
        {"empty", {}},
        {"text", bytesOf("not a picture at all, though long enough to have a header")},
        {"header only", Bytes(good.begin(), good.begin() + 33)},
        {"cut short", Bytes(good.begin(), good.end() - 30)},
        {"one bit wrong", flipped},
        {"enormous", fromHex(kEnormousPng)},
        {"just too wide", encodePng(Image(kLargestPngSide + 1, 1)).value_or(good)},
    };
    const TempFolder folder;
    for (const auto& [name, content] : files) {
        const LogCapture log;
        folder.put(name, content);
        EXPECT_FALSE(loadPng(folder / name)) << name;
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr(name)));
    }
}

TEST(Png, AnEnormousClaimIsRefusedBeforeMemoryIsTakenForItsPixels) {
    for (const char* claim : {kEnormousPng, kJustTooLargePng}) {
        const Bytes png = fromHex(claim);
        std::optional<Image> image;
        EXPECT_LT(largestBlockDuring([&] { image = decodePng(png); }), 1 << 20) << claim;
        EXPECT_FALSE(image) << claim;
    }

    // A large picture that is allowed takes its pixels in one block, which the watch sees.
    const Bytes large = encodePng(Image(2048, 2048)).value_or(Bytes());
    std::optional<Image> image;
    EXPECT_GE(largestBlockDuring([&] { image = decodePng(large); }), 2048 * 2048 * sizeof(Rgba));
    EXPECT_TRUE(image);
}

} // namespace
} // namespace quendrow
