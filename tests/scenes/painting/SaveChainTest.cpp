/*
 * Follows a save from the question to the finished files and row, in both painting scenes. A save
 * runs as a chain of steps spread over many frames, and the picture's files and its row come into
 * place only at its end, so a failure on the way has to leave the earlier version untouched. The
 * tests time the chain, block single files or the registry, and interrupt it by going to the
 * background. Comparing stored() before and after shows whether a failed save left a trace.
 */
#include "platform/gfx/Png.h"
#include "scenes/painting/BothScenes.h"

namespace quendrow {
namespace {

namespace fs = std::filesystem;

class Saving : public BothScenes {
protected:
    int itype() const { return drawing() ? kDrawing : kColoring; }
    int inumber() const { return drawing() ? 0 : 1; }

    // The files a picture should have: four for a drawing, but only the colour layer and thumbnail
    // for a colouring. The order of the list matters, because resize cuts off the last two.
    std::vector<Path> filesOf(int number) {
        const SavedPictureFiles files = child.files(number);
        std::vector<Path> paths{files.colorLayer, files.thumbnail, files.sketchLayer, files.fillMap};
        paths.resize(drawing() ? 4 : 2);
        return paths;
    }

    std::map<std::string, Bytes> stored() {
        std::map<std::string, Bytes> contents;
        // A file that cannot be read is entered as empty, so its name still takes part in the
        // comparison.
        for (const std::string& name : child.pictureFiles())
            contents[name] = readFile(child.data / name).value_or(Bytes());
        return contents;
    }

    Rgba savedPixel(int number, int x, int row) {
        // If the file cannot be loaded, a blank image just large enough to hold the point stands
        // in. The comparison then fails without reading out of range.
        return loadPng(child.files(number).colorLayer).value_or(Image(x + 1, row + 1)).at(x, row);
    }

    // Counts the frames until the notice goes away by itself. A dialog that waits for an answer
    // would keep this loop running for good.
    int framesOfNotice() {
        int frames = 0;
        for (; !child.labels().empty(); ++frames)
            child.frames();
        return frames;
    }

    /// Answers "Save & Exit?" with yes.
    void saveAndExit() {
        child.press("btnlistback.png");
        child.press("btndiasaver.png");
        child.waitWhileSaving();
    }

    void expectNotSavedAndDismiss() {
        child.wait(3);
        EXPECT_THAT(child.labels(), ElementsAre("Not saved"));
        EXPECT_FALSE(child.spriteOf("btndiasaver.png"));
        child.press("btndiacancel.png");
    }
};
INSTANTIATE_TEST_SUITE_P(In, Saving, BothScenes::scenes(), BothScenes::nameOf);

TEST_P(Saving, NothingIsInPlaceUntilTheLastStepAndEachLoadedLayerAddsAStep) {
    child.dab(100, 100);
    child.beginSave();
    child.wait(0.75);
    EXPECT_FALSE(child.files(1).anyExists());
    // The 45 frames are the 0.75 seconds already waited. A drawing writes two more files than a
    // colouring, which makes its save longer.
    EXPECT_EQ(45 + framesOfNotice(), drawing() ? 72 : 48);
    EXPECT_THAT(child.rows(), ElementsAre(FData{1, itype(), inumber(), 1, 20260314, 36000}));
    EXPECT_EQ(child.pictureFiles().size(), filesOf(1).size());

    child.reopen(1);
    child.beginSave();
    // Each layer that was loaded adds 24 frames: a drawing has two, 72 + 48 = 120, and a colouring
    // one, 48 + 24 = 72.
    EXPECT_EQ(framesOfNotice(), drawing() ? 120 : 72);
}

TEST_P(Saving, SavingOverKeepsTheRowAndRedatesItOnlyWhenReopened) {
    child.save();
    child.clock.time = {20260315, 60};
    child.dab(100, 100);
    child.save();
    // Still the first date, although the clock has moved on: saving again in the same session does
    // not redate the row.
    EXPECT_THAT(child.rows(), ElementsAre(FData{1, itype(), inumber(), 1, 20260314, 36000}));
    EXPECT_FALSE(child.status().pictureSaved);

    child.reopen(1);
    child.dab(100, 400);
    child.save();
    EXPECT_THAT(child.rows(), ElementsAre(FData{1, itype(), inumber(), 1, 20260315, 60}));
    EXPECT_TRUE(child.status().pictureSaved);
    EXPECT_EQ(savedPixel(1, 100, 100), withAlpha(kRed));
    EXPECT_EQ(savedPixel(1, 100, 400), withAlpha(kRed));
}

TEST_P(Saving, SavingAsNewMakesACopyAndStaysWithTheFirstPicture) {
    child.save();
    child.reopen(1);
    child.dab(100, 100);
    child.save(true);
    EXPECT_EQ(child.rows().back(), (FData{2, itype(), inumber(), 2, 20260314, 36000}));
    EXPECT_EQ(child.status().pictureCount, 2);
    // The stroke went only into the copy; the first picture's file is as it was.
    EXPECT_EQ(savedPixel(1, 100, 100), withAlpha(kWhite));

    child.dab(100, 400);
    // Saves to picture 1 again, so the copy must not receive the second stroke.
    child.save();
    EXPECT_EQ(savedPixel(1, 100, 400), withAlpha(kRed));
    EXPECT_EQ(savedPixel(2, 100, 100), withAlpha(kRed));
    EXPECT_EQ(savedPixel(2, 100, 400), withAlpha(kWhite));
}

TEST_P(Saving, ANewRowPassesOverNumbersThatARowOrAFileUses) {
    ASSERT_TRUE(child.status().registry.addDB(kColoring, 7, 1));
    // One stray file is enough to block a number. The .dat blocks 2 for a colouring as well, which
    // has no such file itself, and the thumbnail blocks 4, leaving 3 and 5.
    child.data.put("cimage000002_d.dat", bytesOf("someone's"));
    child.data.put("scimage000004.png", bytesOf("someone's"));
    child.save();
    child.save(true);
    EXPECT_EQ(child.rows().at(1).ifnumber, 3);
    EXPECT_EQ(child.rows().at(2).ifnumber, 5);
}

TEST_P(Saving, AFileThatCannotBeWrittenLeavesTheEarlierVersionAndTheWorkUnsaved) {
    child.save();
    const auto earlier = stored();
    child.dab(100, 100);
    // Taken by value, because the next line appends to the path.
    for (Path obstacle : filesOf(1)) {
        // A directory under the temporary name keeps this one file from being written. Each file
        // has its turn, so the chain fails at different points.
        fs::create_directory(obstacle += ".quendrow-new.tmp");
        saveAndExit();
        expectNotSavedAndDismiss();
        fs::remove(obstacle);
        EXPECT_TRUE(stored() == earlier) << obstacle;
    }
    // The work still counts as unsaved after the failures, so the question comes up again and the
    // stroke now reaches the file.
    saveAndExit();
    EXPECT_EQ(savedPixel(1, 100, 100), withAlpha(kRed));
}

TEST_P(Saving, ARowThatCannotBeWrittenLeavesNoTraceOfTheSave) {
    const auto failsWithoutRegistry = [&](bool asNew) {
        const auto earlier = stored();
        const Bytes registry = readFile(child.data / "savedb.sqlite").value_or(Bytes());
        // These bytes are no database, so the picture's files can be written but its row cannot.
        child.data.put("savedb.sqlite", Bytes(4096, 'x'));
        child.dab(100, 100 + 100 * static_cast<int>(earlier.size()));
        child.save(asNew);
        expectNotSavedAndDismiss();
        EXPECT_TRUE(stored() == earlier);
        child.data.put("savedb.sqlite", registry);
    };
    // Three situations: a picture that has no row yet, a reopened one saved over, and a reopened
    // one saved as new.
    failsWithoutRegistry(false);
    child.save();
    child.reopen(1);
    failsWithoutRegistry(false);
    failsWithoutRegistry(true);
    EXPECT_FALSE(child.status().pictureSaved);
    EXPECT_EQ(child.status().pictureCount, 1);
    EXPECT_THAT(child.rows(), ElementsAre(FData{1, itype(), inumber(), 1, 20260314, 36000}));
}

TEST_P(Saving, GoingToTheBackgroundFinishesTheSaveAtOnceAndOnlyOnce) {
    child.dab(100, 100);
    child.beginSave();
    child.app().enterBackground();
    // Checked before another frame runs: the steps still due were completed within the call.
    EXPECT_EQ(savedPixel(1, 100, 100), withAlpha(kRed));
    child.app().enterForeground();
    child.wait(3);
    // The chain must not resume in the foreground, where it would run a second time.
    EXPECT_EQ(child.rows().size(), 1);
    EXPECT_THAT(child.labels(), IsEmpty());
}

TEST_P(Saving, SaveAndExitStaysLockedUntilItLeavesAndACancelledOneIsForgotten) {
    child.dab(100, 100);
    child.press("btnlistback.png");
    child.press("btndiacancel.png");
    // The question was cancelled, so this plain save must not leave the scene. The dab after it
    // needs the canvas to be still there.
    child.save();
    child.wait(1);
    child.dab(100, 400);

    saveAndExit();
    child.tap(child.canvasPoint(600, 100));
    child.press("btnsave.png");
    // The scene changes on the eighth frame. Until then neither the tap nor the save button may
    // have an effect.
    child.frames(7);
    EXPECT_EQ(child.canvasColor(600, 100), kWhite);
    EXPECT_THAT(child.labels(), IsEmpty());
    child.frames();
    EXPECT_TRUE(child.spriteOf("loading1024.png"));
}

TEST_P(Saving, ARowThatCannotBeReadIsNotOpened) {
    child.status().currentSceneId = SceneId::Gallery;
    // There is no row 9, so the scene cannot open; the start screen comes up instead and the ID is
    // logged.
    child.status().openPictureId = 9;
    child.open(GetParam());
    EXPECT_TRUE(child.spriteOf("btnplay.png"));
    EXPECT_THAT(child.log.lines, Contains(HasSubstr("picture 9")));
    EXPECT_THAT(child.pictureFiles(), IsEmpty());
}

TEST_P(Saving, ABrokenLayerCountsAsMissingAndIsSavedAfresh) {
    child.dab(100, 100);
    child.save();
    // The bytes begin like a PNG but cannot be decoded, so the files exist without being usable.
    for (const Path& file : filesOf(1))
        child.data.put(file.filename(), bytesOf("\x89PNG broken"));
    child.reopen(1);
    EXPECT_EQ(child.canvasColor(100, 100), kWhite);
    // Nothing was painted since reopening, yet the picture can be saved, which replaces the broken
    // files by blank ones under the same row.
    child.press("btnsave.png");
    EXPECT_THAT(child.labels(), ElementsAre("Save?"));
    child.press("btndiasaver.png");
    child.waitWhileSaving();
    EXPECT_EQ(savedPixel(1, 100, 100), withAlpha(kWhite));
    EXPECT_EQ(child.rows().size(), 1);
}

} // namespace
} // namespace quendrow
