/*
 * Checks how a device is classed from its screen, how stored choices are restored and how often an
 * ad is allowed. Many limits are tested with a value that just passes and one that just fails.
 * Settings go to a temporary folder and the time comes from a clock that the test sets.
 */
#include "app/GameStatus.h"

#include "support/Matchers.h"
#include "support/Sandbox.h"

namespace quendrow {
namespace {

using enum PlatformType;
using testing::FieldsAre;

TEST(DeviceClass, FollowsFromTheKindAndTheShapeOfTheScreen) {
    struct Case {
        float width, height;
        int phoneType;
        PlatformType expected;
    };
    // The cases turn on height over width. For type 0, PhoneHD needs more than 1.65 (1321 / 800,
    // but not 1320 / 800) and at most 1.8 (1080 / 600). For the other types, Pad runs from 1.5 up
    // to but not including 1.6, and Pad9 takes squarer screens such as 2048 / 1536.
    const Case cases[] = {
        {750, 1334, 0, PhoneHD}, {600, 1080, 0, PhoneHD}, {800, 1321, 0, PhoneHD}, {800, 1320, 0, Phone},
        {600, 1081, 0, Phone},   {768, 1024, 0, Phone},   {0, 0, 0, Phone},        {0, 0, 1, Phone},
        {1536, 2048, 1, Pad9},   {1024, 768, -1, Pad9},   {1000, 1341, 1, Phone},  {800, 1199, 1, Phone},
        {800, 1200, 1, Pad},     {800, 1279, 2, Pad},     {800, 1280, 1, Phone},   {750, 1334, 1, Phone},
    };
    for (const auto& [width, height, phoneType, expected] : cases)
        EXPECT_EQ(classifyDevice({width, height, phoneType, 100}, width).platformType, expected)
            << width << " x " << height << " of type " << phoneType;

    // A host that never sent its screen gets the smallest class, banner and all.
    EXPECT_THAT(classifyDevice({}, 640), FieldsAre(Phone, 640, 960, 110));
    // The banner is measured against the view, which may be narrower than the screen.
    EXPECT_EQ(classifyDevice({1600, 2464, 1, 100}, 800).adHeight, 93);
}

TEST(DeviceClass, EachDesktopDeviceIsWhatItsNameSays) {
    EXPECT_THAT(deviceOf(Phone), FieldsAre(Phone, 640, 960, 110));
    EXPECT_THAT(deviceOf(PhoneHD), FieldsAre(PhoneHD, 750, 1334, 100));
    EXPECT_THAT(deviceOf(Pad), FieldsAre(Pad, 750, 1200, 100));
    EXPECT_THAT(deviceOf(Pad9), FieldsAre(Pad9, 768, 1024, 100));
}

TEST(StoredChoices, ComeBackWhenInRangeAndElseGiveTheDefault) {
    // Tool, size, slot and the six recent colours.
    using Choices = std::array<int, 9>;
    constexpr std::array kKeys{"vddrawtool",    "vdtoolsize",    "vdcurpaintindex",
                               "vdcolorindex1", "vdcolorindex2", "vdcolorindex3",
                               "vdcolorindex4", "vdcolorindex5", "vdcolorindex6"};
    const auto restored = [&](PlatformType type, std::optional<Choices> stored) {
        const TempFolder folder;
        // Without stored choices nothing is written, which leaves the folder empty as on a first
        // start.
        for (std::size_t i = 0; stored && i < kKeys.size(); ++i)
            Settings(folder.path()).set(kKeys[i], (*stored)[i]);
        const SetClock clock;
        const GameStatus status(deviceOf(type), folder.path(), clock);
        Choices choices{static_cast<int>(status.drawTool), status.toolSize, status.curPaintIndex};
        std::ranges::copy(status.recentColors, choices.begin() + 3);
        return choices;
    };
    constexpr Choices kDefaults{2, 5, 1, 185, 186, 187, 188, 101, 111};
    EXPECT_EQ(restored(Pad, std::nullopt), kDefaults);
    EXPECT_EQ(restored(Pad, Choices{}), kDefaults);
    EXPECT_EQ(restored(Pad9, Choices{6, 6, 8, 193, -1, 1000, 193, 193, 193}), kDefaults);
    EXPECT_EQ(restored(Phone, Choices{-1, -1, 6}), kDefaults);

    // These include the outermost values that are kept: tools 1 to 5, colours 1 to 192, and slots
    // up to 7 on a pad but 5 on a phone.
    constexpr Choices kPadLimits{5, 1, 7, 192, 1, 2, 3, 4, 5};
    constexpr Choices kPhoneLimits{1, 4, 5, 1, 192, 9, 8, 7, 6};
    EXPECT_EQ(restored(Pad, kPadLimits), kPadLimits);
    EXPECT_EQ(restored(PhoneHD, kPhoneLimits), kPhoneLimits);
}

TEST(AdClock, AllowsOneAfterFiveMinutesOrOnALaterDay) {
    SetClock clock;
    // The clock has to be set first, since the wait counts from the moment the AdClock is made.
    clock.time = {20260314, 35700};
    AdClock ads(clock);
    // The checks build on each other, so their order matters. The wait must exceed 300 seconds:
    // 36000 - 35700 is refused, one second more allowed. A refusal does not restart it, a yes
    // does. A later date allows one at once, but an earlier date goes by the seconds alone: 310 -
    // 10 is refused, 311 - 10 allowed.
    const std::pair<LocalTime, bool> checks[] = {
        {{20260314, 36000}, false}, {{20260314, 36001}, true}, {{20260314, 36301}, false},
        {{20260315, 10}, true},     {{20260315, 11}, false},   {{20260101, 310}, false},
        {{20260101, 311}, true},
    };
    for (const auto& [time, allowed] : checks) {
        clock.time = time;
        EXPECT_EQ(ads.checkTime(), allowed) << time.date << ' ' << time.seconds;
    }
}

} // namespace
} // namespace quendrow
