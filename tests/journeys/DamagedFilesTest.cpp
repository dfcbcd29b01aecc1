/*
 * Harms the files that the app keeps and reads, then drives it through the gallery, painting and
 * saving to see that it carries on and spoils nothing else. The tests on damaged bytes take
 * snapshots with contentsOf, write harmed copies of some with putDamaged, and compare others byte
 * for byte with expectUnharmed. The harm is worked out from the whole snapshot, so it does not
 * pile up from round to round. The places come from one seeded generator, so an added draw changes
 * the damage after it.
 */
#include "platform/gfx/Png.h"
#include "scenes/gallery/GalleryApp.h"
#include "support/Child.h"

#include <fmt/core.h>

#include <climits>

namespace quendrow {
namespace {

constexpr int kMagicButton = 6;
constexpr const char* kRegistry = "savedb.sqlite";

// The values also pick one of the five sorted layer names in the first test, so they have to start
// at 0 and stay below five.
enum class Damage { Cut, Flipped, Spliced };
constexpr std::array kDamages{Damage::Cut, Damage::Flipped, Damage::Spliced};

using Contents = std::map<std::string, Bytes>;

Contents contentsOf(const TempFolder& folder, const std::vector<std::string>& names) {
    Contents contents;
    for (const std::string& name : names)
        contents[name] = readFile(folder / name).value();
    return contents;
}

/// A colouring, a drawing and a third picture, which the gallery shows in this order.
struct DamagedFiles : testing::Test {
    Child child{PlatformType::Phone};
    Random random{7};

    // Google Test builds a new fixture for each test, so the damage starts again from seed 7
    // whichever tests ran before.
    DamagedFiles() {
        std::vector<FData> rows = drawings(3);
        rows[0].itype = kColoring;
        putPictures(child, rows);
    }

    /// Harms a byte that is in use, and never the first two: an empty registry is a new one.
    Bytes damaged(Bytes bytes, Damage damage) {
        // Draws positions from 2 to the last until it meets a byte that is not zero: for 10 bytes,
        // below(8) gives 0 to 7, so 2 to 9. There has to be a non-zero byte past the second, or
        // the search does not end.
        const auto somewhere = [&] {
            for (;;)
                if (const auto at = bytes.begin() + 2 + random.below(std::ssize(bytes) - 2); *at != 0)
                    return at;
        };
        if (damage == Damage::Cut) {
            bytes.erase(somewhere(), bytes.end());
        } else if (damage == Damage::Flipped) {
            // Each turn inverts one bit. Two turns may hit the same bit and cancel out, but three
            // is odd, so at least one bit ends up different.
            for (int i = 0; i < 3; ++i)
                *somewhere() ^= 1 << random.below(8);
        } else {
            // A copy, because inserting may move the bytes that the iterators point to. With A B C
            // D E, the tail from 3 put in at 2 gives A B D E C D E.
            const Bytes piece(somewhere(), bytes.end());
            bytes.insert(somewhere(), piece.begin(), piece.end());
        }
        return bytes;
    }

    // The bytes go to damaged by value, so the snapshot stays whole for the next round.
    void putDamaged(const TempFolder& folder, const Contents& contents, Damage damage) {
        for (const auto& [name, content] : contents)
            folder.put(name, damaged(content, damage));
    }

    void go(const char* button) {
        child.press(button);
        child.settle();
    }

    void goHome() {
        // Three presses at most, so an app that is stuck fails the check below instead of holding
        // up the run.
        for (int steps = 0; steps < 3 && child.status().currentSceneId != SceneId::Menu; ++steps) {
            go(child.spriteOf("btnlistback.png") ? "btnlistback.png" : "btnhome.png");
            child.wait(0.35);
        }
        EXPECT_TRUE(child.spriteOf("btnplay.png"));
    }

    void view(Point thumbnail) {
        child.open(SceneId::Gallery);
        child.tap(thumbnail);
        child.wait(0.5);
    }

    /// With the bucket, which works on a whole region of the seeds or the fill map.
    void paintAndSave() {
        if (child.spriteOf("tiptapbtn.png"))
            child.press("tiptapbtn.png");
        child.chooseTool(PaintTool::Bucket);
        child.dab(100, 100);
        child.save();
    }

    void expectUnharmed(const Contents& files) {
        for (const auto& [name, content] : files)
            EXPECT_TRUE(readFile(child.data / name) == content) << name;
    }
};

TEST_F(DamagedFiles, APictureCanBePaintedOnAndSavedWholeAgain) {
    // Saved through the app before the snapshot, so that the files of picture 2 hold a real stroke
    // when they are damaged.
    child.reopen(2);
    child.chooseTool(PaintTool::Pencil);
    child.ring({100, 100}, 60);
    child.save();
    // The map sorts the names, so the one-row picture below replaces cimage000001.png after Cut,
    // cimage000002.png after Flipped and cimage000002_d.png after Spliced.
    const Contents layers =
        contentsOf(child.data, {"cimage000001.png", "scimage000001.png", "cimage000002.png",
                                "scimage000002.png", "cimage000002_d.png"});
    const Contents fillMap = contentsOf(child.data, {"cimage000002_d.dat"});
    const Contents other = contentsOf(
        child.data, {"cimage000003.png", "scimage000003.png", "cimage000003_d.png", "cimage000003_d.dat"});

    for (const Damage damage : kDamages) {
        SCOPED_TRACE(static_cast<int>(damage));
        putDamaged(child.data, layers, damage);
        putDamaged(child.data, fillMap, damage);
        // Sound as a PNG, which no mutation leaves it, but of a size that no canvas has.
        child.data.put(std::next(layers.begin(), static_cast<int>(damage))->first,
                       encodePng(Image(kLargestPngSide, 1)).value());
        for (const int ID : {1, 2}) {
            // A comparison in SQLite gives 1 or 0. For ID 2 the rows 1, 2 and 3 get 0, 1 and 0,
            // which brings the wanted picture to the front, where view taps.
            runSql(child, fmt::format("update dbDrell set isec = (ID = {})", ID));
            view(kFirst);
            go("btnbrush.png");
            ASSERT_EQ(child.status().currentSceneId, ID == 1 ? SceneId::Coloring : SceneId::Drawing);
            paintAndSave();
        }
        goHome();
        // The planted picture is one row high and an unreadable file falls back on an empty image,
        // so only a layer that was written anew passes.
        for (const auto& [name, content] : layers)
            EXPECT_GT(loadPng(child.data / name).value_or(Image()).height, 1) << name;
        // Still three, since the pictures are saved over their own rows.
        EXPECT_EQ(child.rows().size(), 3);
        expectUnharmed(other);
    }
}

TEST_F(DamagedFiles, SettingsSeedsAndParticlesDoNotStopAColouring) {
    const Contents pictures = contentsOf(child.data, child.pictureFiles());
    const Contents lists = contentsOf(
        child.assets(), {"dict1.plist", "magic.plist", "magic2.plist", "magic3.plist", "magic4.plist"});
    child.startPicture(SceneId::Coloring);
    child.chooseTool(PaintTool::Spray);
    child.chooseSize(2);
    child.chooseSlot(3);
    child.restart();
    const Contents settings = contentsOf(child.data, {"settings.plist"});

    for (const Damage damage : kDamages) {
        SCOPED_TRACE(static_cast<int>(damage));
        // Counted anew in each round, because each round leaves one more picture behind.
        const std::size_t saved = child.rows().size();
        // Pending settings are written now, so that they do not land on top of the damaged file
        // later.
        child.status().settings.flush();
        putDamaged(child.data, settings, damage);
        putDamaged(child.assets(), lists, damage);
        child.restart();
        child.startPicture(SceneId::Coloring);
        for (int i = 0; i < 2; ++i)
            child.tap(child.barButton(kMagicButton));
        child.wait(0.3);
        child.screenshot();
        paintAndSave();
        goHome();
        EXPECT_EQ(child.rows().size(), saved + 1);
        expectUnharmed(pictures);
    }
}

TEST_F(DamagedFiles, ARegistryIsLeftAsItIsUnlessItTakesANewRow) {
    const Contents registry = contentsOf(child.data, {kRegistry});
    // Six rounds give each kind of damage two turns, at different places: round 4 is 4 % 3 = 1,
    // Flipped again.
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        const Contents pictures = contentsOf(child.data, child.pictureFiles());
        putDamaged(child.data, registry, kDamages[round % kDamages.size()]);
        const Contents asDamaged = contentsOf(child.data, {kRegistry});
        // Read before the app starts on the damaged file: these are the rows that a later save
        // must not lose.
        const std::vector<FData> readable = child.rows();
        child.restart();
        view(kSecond);
        goHome();
        // Starting, viewing and leaving must not write to the registry, not even to mend it.
        expectUnharmed(asDamaged);

        child.startPicture(SceneId::Coloring);
        child.save();
        // Either the save is refused and the file keeps its bytes, or it succeeds and the rows
        // that were readable are still there.
        if (child.labels() == std::vector<std::string>{"Not saved"})
            expectUnharmed(asDamaged);
        else
            EXPECT_THAT(child.rows(), testing::IsSupersetOf(readable));
        expectUnharmed(pictures);
    }
}

TEST_F(DamagedFiles, RowsOfWildNumbersCanBeDeletedWithoutHarmToThePicturesTheyName) {
    const Contents pictures = contentsOf(child.data, child.pictureFiles());
    runSql(child, fmt::format("insert into dbDrell values ({0}, 2, {0}, {0}, {1}, {1}), "
                              "(4, 1, 'x', 3, {1}, null), ({1}, 2, {1}, {1}, {1}, {0})",
                              INT_MIN, INT_MAX));
    child.restart();
    view(kFirst);
    // The inserted rows hold INT_MAX in the fifth column and come first, so three deletions take
    // just them: of six pictures, 1 / 3 is left on show.
    for (int i = 0; i < 3; ++i) {
        child.press("btntrash.png");
        child.press("btndiayes.png");
        child.frames();
    }
    EXPECT_THAT(child.labels(), Contains("1 / 3"));
    goHome();
    expectUnharmed(pictures);
}

TEST_F(DamagedFiles, ARegistryThatWouldCountForEverIsGivenUpOn) {
    // The view takes the table's name, so the app's own queries run into a recursion without an
    // end. SQLite reports "interrupted" when a running query is stopped from outside.
    runSql(child, "drop table dbDrell; create view dbDrell as "
                  "with recursive n(ID) as (select 1 union all select ID + 1 from n) select * from n");
    child.restart();
    child.skipIntro();
    EXPECT_TRUE(child.spriteOf("btnplay.png"));
    EXPECT_THAT(child.log.lines, Contains(HasSubstr("interrupted")));
}

} // namespace
} // namespace quendrow
