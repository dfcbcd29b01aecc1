/*
 * Presses the buttons around the canvas in both painting scenes and checks when they ask first,
 * what they do to a stroke in progress and what they leave alone. Most work is prepared by play,
 * which turns a string of letters into presses and dabs, so a whole sequence of edits fits in one
 * table entry. The canvas colour at a dabbed point then tells whether a stroke was kept, undone or
 * never made.
 */
#include "scenes/painting/BothScenes.h"

namespace quendrow {
namespace {

using PaintingButtons = BothScenes;
INSTANTIATE_TEST_SUITE_P(In, PaintingButtons, BothScenes::scenes(), BothScenes::nameOf);

/// Plays a history: (p)aint, (e)rase, (u)ndo, (s)ave, (c)lear, (r)eopen, (m)islay the saved layers.
void play(Child& child, std::string_view history) {
    for (const char step : history) {
        if (step == 'p') {
            child.dab(100, 100);
        } else if (step == 'e') {
            // The eraser button is a toggle: the second press brings the brush back for the steps
            // that follow.
            child.press("btneraser.png");
            child.dab(100, 100);
            child.press("btneraser.png");
        } else if (step == 'u') {
            child.press("btnback.png");
        } else if (step == 's') {
            child.save();
        } else if (step == 'c') {
            child.press("btnnew.png");
            child.press("btndiaclear.png");
        } else if (step == 'r') {
            child.reopen(child.rows().back().ID);
        } else {
            // Every letter not handled above ends up here, so a mistyped history deletes the saved
            // layers. The row stays, and reopening it then finds no layers.
            const SavedPictureFiles files = child.files(child.rows().back().ifnumber);
            EXPECT_TRUE(removeFile(files.colorLayer) && removeFile(files.sketchLayer));
        }
    }
}

TEST_P(PaintingButtons, BackAsksExactlyWhenWorkWouldBeLost) {
    // What counts is whether the canvas differs from the last save, not how many strokes there
    // are. In "pspu" the undo returns to the saved state, in "ppsu" it goes back past it. In
    // "psup" there is one stroke again, as when it was saved, but it is a different one.
    const std::pair<const char*, bool> cases[] = {
        {"", false},     {"p", true},    {"pu", false},  {"e", false},    {"pc", false},  {"ps", false},
        {"pspu", false}, {"ppsu", true}, {"sp", true},   {"pscp", true},  {"psup", true}, {"pse", true},
        {"pseu", false}, {"psr", false}, {"psre", true}, {"psmrp", true},
    };
    for (const auto& [history, asks] : cases) {
        child.startPicture(GetParam());
        play(child, history);
        child.press("btnlistback.png");
        EXPECT_EQ(child.labels() == std::vector<std::string>{"Save & Exit?"}, asks) << history;
        if (asks)
            child.press("btndiano.png");
        const bool reopened = std::string_view(history).find('r') != std::string_view::npos;
        EXPECT_TRUE(child.spriteOf("loading1024.png")) << history;
        // A reopened picture was chosen in the gallery and leads back there; a new one leads back
        // to the list.
        EXPECT_EQ(child.status().nextSceneId, reopened ? SceneId::Gallery : SceneId::List) << history;
    }
}

TEST_P(PaintingButtons, NewAsksWhenThereIsSomethingToClear) {
    // Answers no when asked, so calling it leaves the picture as it was.
    const auto asks = [&] {
        child.press("btnnew.png");
        const bool asked = child.labels() == std::vector<std::string>{"Clear?"};
        if (asked)
            child.press("btndiano.png");
        return asked;
    };
    EXPECT_FALSE(asks());
    play(child, "p");
    EXPECT_TRUE(asks());
    play(child, "sr");
    EXPECT_TRUE(asks());
    // For a reopened picture without new strokes the question comes once. After the no, the second
    // press neither asks nor clears, as the red dab below shows.
    EXPECT_FALSE(asks());

    EXPECT_EQ(child.canvasColor(100, 100), kRed);
    play(child, "pc");
    EXPECT_EQ(child.canvasColor(100, 100), kWhite);
    EXPECT_THAT(child.labels(), IsEmpty());
}

TEST_P(PaintingButtons, AButtonPressedInMidStrokeCommitsTheStrokeFirst) {
    const std::pair<const char*, const char*> cases[] = {
        {"btnlistback.png", "btndiacancel.png"}, {"btnnew.png", "btndiacancel.png"},
        {"btnsave.png", "btndiacancel.png"},     {"btnglasses.png", "btnglassesminus.png"},
        {"btnpalette.png", "btnx.png"},
    };
    for (const auto& [button, wayBack] : cases) {
        child.down(child.canvasPoint(100, 100));
        // The second finger presses the button while the first is still painting.
        child.tap(child.placeOf(button), 1);
        child.up(child.canvasPoint(100, 100));
        child.press(wayBack);

        // A stroke left running would refuse the next one, and could not be undone on its own.
        child.dab(100, 400);
        EXPECT_EQ(child.canvasColor(100, 400), kRed) << button;
        // Takes back only the dab at 100, 400. The interrupted stroke must still be there as an
        // undo step of its own, which the next press removes, so that the following button starts
        // on a blank canvas.
        child.press("btnback.png");
        EXPECT_NE(child.canvasColor(100, 100), kWhite) << button;
        child.press("btnback.png");
    }

    child.dab(100, 400);
    child.down(child.canvasPoint(100, 100));
    // The stroke in progress is committed and then undone by the same press, so it is gone while
    // the earlier dab stays.
    child.tap(child.placeOf("btnback.png"), 1);
    child.cancel(child.canvasPoint(100, 100));
    EXPECT_EQ(child.canvasColor(100, 100), kWhite);
    EXPECT_EQ(child.canvasColor(100, 400), kRed);
}

TEST_P(PaintingButtons, OnlyTheFirstFingerPaintsAndNoneUnderADialog) {
    child.press("btnsave.png");
    child.dab(50, 50);
    // Must have no effect under the dialog. If it switched to the eraser, the stroke at 50, 300
    // below would leave no colour.
    child.press("btneraser.png");
    child.press("btndiano.png");
    child.down(child.canvasPoint(50, 300));
    child.tap(child.canvasPoint(50, 600), 1);
    child.up(child.canvasPoint(50, 300));

    EXPECT_EQ(child.canvasColor(50, 50), kWhite);
    EXPECT_NE(child.canvasColor(50, 300), kWhite);
    EXPECT_EQ(child.canvasColor(50, 600), kWhite);
}

TEST_P(PaintingButtons, TheBannerShowsForAsLongAsTheSceneLives) {
    child.host.calls.clear();
    child.audio.heard.clear();
    // Nothing has been painted, so this leaves at once without a question.
    child.press("btnlistback.png");
    EXPECT_THAT(child.audio.heard, ElementsAre("s_menu.mp3", "s_menu.mp3"));
    EXPECT_THAT(child.host.calls, ElementsAre("adstatus 0", "hideAdView"));
    child.settle();
    child.host.calls.clear();
    child.startPicture(GetParam());
    EXPECT_THAT(child.host.calls, ElementsAre("adstatus 0", "adstatus 1", "showAdView"));
}

} // namespace
} // namespace quendrow
