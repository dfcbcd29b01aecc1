// For a long run, set QUENDROW_TODDLER_EVENTS to the number of touch events on each device class, and
// QUENDROW_TODDLER_SEED to any number.

#include "journeys/Toddler.h"

#include "app/PictureFormat.h"
#include "app/SavedPictureFiles.h"
#include "journeys/DiskCalls.h"
#include "platform/gfx/Png.h"
#include "scenes/drawing/FillMapFile.h"
#include "support/Matchers.h"

namespace quendrow {
namespace {

constexpr int kFramesInASpell = 2000;
constexpr int kEventsToSeeEverything = 100'000;

// An unset variable gives the fallback. Text that does not begin with a number makes std::stoi
// throw, which ends the test.
int fromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : fallback;
}

class ToddlerAtPlay : public testing::TestWithParam<PlatformType> {
protected:
    void playASpell() {
        // Some writes fail, or the notices of failure would never be seen.
        const DiskCalls disk([&](std::string_view call) { return call == "fsync" && luck.below(7) == 0; });
        for (int frame = 0; frame < kFramesInASpell; ++frame) {
            // The question is looked for before the frame, since the frame may answer it and take
            // it off the screen. Bringing the set of pictures up to date first means that a row
            // missing afterwards went in this very frame, so it counts as a deletion and not as a
            // loss.
            const bool askedToDelete = std::ranges::count(app.labels(), "Delete?") > 0;
            if (askedToDelete)
                expectNoPictureLost();
            toddler.play();
            if (askedToDelete)
                deletions += std::erase_if(pictures, [&](int ID) { return !app.status().registry.row(ID); });
        }
        EXPECT_TRUE(toddler.goHome()) << "stuck with " << testing::PrintToString(app.labels());
        // These lines are the expected trace of the failed writes. They are struck out here so
        // that the later check for an empty log sees the unexpected ones alone.
        std::erase_if(app.log.lines, [](const std::string& line) {
            return line.starts_with("cannot write") || line.find("was not saved") != std::string::npos;
        });
    }

    // New pictures may have appeared, so the old set has to be contained in the new one, not equal
    // to it. The new one then becomes the measure for the next call.
    void expectNoPictureLost() {
        std::set<int> now;
        for (const FData& row : app.status().registry.rowsByDate())
            now.insert(row.ID);
        EXPECT_THAT(now, testing::IsSupersetOf(pictures));
        pictures = now;
    }

    void expectEachRowHasItsFilesAndNoOtherIsLeft() {
        std::set<std::string> others;
        for (const std::string& name : app.data.list())
            others.insert(name);
        const auto expectSound = [&](const Path& file, const auto& decodes) {
            EXPECT_EQ(others.erase(file.filename()), 1) << file << " is missing, or belongs to two rows";
            const Bytes content = readFile(file).value_or(Bytes());
            // The exchange stores the new content and hands back the old, so a file is decoded
            // again once its content has changed. Empty content is decoded regardless, because an
            // unseen path also starts out as empty and would pass for unchanged.
            if (std::exchange(checked[file], content) != content || content.empty()) {
                EXPECT_TRUE(decodes(content)) << file;
            }
        };
        const int width = kPictureFormats[GetParam()].canvasWidth;
        const int height = kPictureFormats[GetParam()].canvasHeight;
        for (const FData& row : app.status().registry.rowsByDate()) {
            const SavedPictureFiles files(app.data.path(), row.ifnumber);
            expectSound(files.colorLayer, decodePng);
            expectSound(files.thumbnail, decodePng);
            if (row.itype != kDrawing)
                continue;
            expectSound(files.sketchLayer, decodePng);
            expectSound(files.fillMap, [&](const Bytes& data) {
                return encodeFillMap(decodeFillMap(data, width, height)) == data;
            });
        }
        EXPECT_THAT(others, testing::IsSubsetOf({"savedb.sqlite", "settings.plist", "vdscreenshot.png"}));
    }

    bool hasExported() const { return !std::filesystem::is_empty(app.exports / "Quendrow"); }

    // Multiplying by 4 keeps the device classes' seeds apart: from 1, the class with value 2 gets
    // 6, and from 2 it gets 10.
    const std::uint32_t seed = fromEnvironment("QUENDROW_TODDLER_SEED", 1) * 4 + static_cast<int>(GetParam());
    TestApp app{GetParam(), assetFolder(), seed};
    Toddler toddler{app, seed};
    Random luck{seed};
    std::set<int> pictures;
    std::size_t deletions = 0;
    std::map<Path, Bytes> checked;
};
INSTANTIATE_TEST_SUITE_P(On, ToddlerAtPlay, testing::ValuesIn(kAllDevices));

TEST_P(ToddlerAtPlay, GetsEverywhereAndBreaksNothing) {
    const int leastEvents = fromEnvironment("QUENDROW_TODDLER_EVENTS", 5000);
    const auto hasDoneEverything = [&] { return toddler.unseen().empty() && deletions > 0 && hasExported(); };

    // The goal is worked out anew before each spell. With 5000 asked for, a run that has seen
    // everything at 12,000 events stops there, while one with a gap goes on to 100,000 and then
    // fails below.
    for (int spell = 1; toddler.touchEvents() <
                        (hasDoneEverything() ? leastEvents : std::max(leastEvents, kEventsToSeeEverything));
         ++spell) {
        playASpell();
        if (spell % 7 == 0)
            toddler.restartApp();
        expectNoPictureLost();
        expectEachRowHasItsFilesAndNoOtherIsLeft();
        EXPECT_THAT(app.log.lines, IsEmpty());
        ASSERT_FALSE(HasFailure()) << "after " << toddler.touchEvents() << " touch events";
    }
    EXPECT_THAT(toddler.unseen(), IsEmpty());
    EXPECT_GT(deletions, 0);
    EXPECT_TRUE(hasExported());
}

} // namespace
} // namespace quendrow
