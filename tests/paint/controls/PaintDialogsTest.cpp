/*
 * Checks the boxes that open over a painting, in both the colouring and the drawing scene: which
 * question a button asks, where the answers lie, and that closing removes the box together with
 * the veil behind it. What is asked depends on what has been done to the picture, so the cases run
 * in order on one child and build on the paint and saves before them.
 */
#include "scenes/painting/BothScenes.h"

namespace quendrow {
namespace {

using PaintDialogs = BothScenes;
INSTANTIATE_TEST_SUITE_P(In, PaintDialogs, BothScenes::scenes(), BothScenes::nameOf);

// Child::control takes these numbers in both scenes, while childByTag needs the drawing scene's
// own, which are 100 lower.
constexpr int kVeil = 2200;
constexpr int kBox = 2201;

/// Where a point of the open box's own picture is on the screen.
Point inBox(Child& child, Point place) {
    const Rect box = child.control(kBox)->boundingBox();
    return Point(box.x, box.y) + place;
}

TEST_P(PaintDialogs, EachQuestionHasItsTitleAndItsAnswersInPlace) {
    using Answers = std::vector<std::pair<const char*, Point>>;
    const struct {
        const char* history; ///< (p)aint, (s)ave, then the button that asks.
        const char* button;
        std::vector<std::string> title;
        Answers answers; ///< In the menu's order, after the cancel button.
    } cases[] = {
        {"", "btnsave.png", {"Save?"}, {{"btndiasaver.png", {108, 58}}, {"btndiano.png", {282, 58}}}},
        {"p", "btnnew.png", {"Clear?"}, {{"btndiaclear.png", {108, 58}}, {"btndiano.png", {282, 58}}}},
        {"p",
         "btnlistback.png",
         {"Save & Exit?"},
         {{"btndiasaver.png", {108, 58}}, {"btndiano.png", {282, 58}}}},
        {"s", "btnsave.png", {}, {{"btndiasave.png", {195, 170}}, {"btndiasavenew.png", {195, 70}}}},
    };
    for (const auto& c : cases) {
        // The history is played before the button is pressed, since a picture already saved makes
        // btnsave.png offer two ways of saving in place of a question.
        for (const char step : std::string_view(c.history)) {
            if (step == 'p')
                child.dab(100, 100);
            else
                child.save();
        }
        child.press(c.button);
        const Size screen = child.scene().size;
        const Rect veil = child.control(kVeil)->boundingBox();
        EXPECT_EQ(Point(veil.width, veil.height), Point(screen.width, screen.height)) << c.button;
        EXPECT_THAT(child.control(kBox)->position, IsAt(screen.width * 0.5f, screen.height * 0.55f));
        EXPECT_EQ(child.labels(), c.title) << c.button;
        const int offset = drawing() ? 100 : 0;
        if (!c.title.empty()) {
            EXPECT_EQ(child.control(kBox)->childByTag(2202 - offset)->position, Point(195, 169));
        }

        Answers answers = c.answers;
        answers.insert(answers.begin(), {"btndiacancel.png", {340, 268}});
        const Node& menu = *child.control(kBox)->childByTag(2203 - offset);
        ASSERT_EQ(menu.children().size(), answers.size()) << c.button;
        // Places are checked twice: within the menu, and on the screen, where the box's corner has
        // to be added.
        for (std::size_t i = 0; i < answers.size(); ++i) {
            EXPECT_EQ(menu.children()[i]->position, answers[i].second) << answers[i].first;
            EXPECT_THAT(child.placeOf(answers[i].first),
                        IsAt(inBox(child, answers[i].second).x, inBox(child, answers[i].second).y))
                << answers[i].first;
        }

        child.audio.heard.clear();
        child.press("btndiacancel.png");
        EXPECT_THAT(child.audio.heard, ElementsAre("s_menu.mp3"));
        EXPECT_FALSE(child.control(kBox) || child.control(kVeil)) << c.button;
    }
}

TEST_P(PaintDialogs, TheSavingNoticeHasThreeDotsBesideItsWordAndNoButton) {
    child.dab(100, 100);
    // The save is left under way here, as the notice goes once it is finished.
    child.beginSave();
    ASSERT_THAT(child.labels(), ElementsAre("Saving"));
    const int offset = drawing() ? 100 : 0;
    const Node& box = *child.control(kBox);
    const Node& word = *box.childByTag(2201 - offset);
    EXPECT_EQ(word.position, Point(195, 150));
    // Both offsets are cut to whole points before they are applied: for a word 101 wide the first
    // dot stands 55 to the right of the word's position, not 55.55.
    const Point firstDot = word.position + Point(static_cast<int>(word.size.width * 0.55),
                                                 -static_cast<int>(word.size.height * 0.25));
    for (int dot = 0; dot < 3; ++dot)
        EXPECT_EQ(box.childByTag(2202 - offset + dot)->position, firstDot + Point(20 * dot, 0)) << dot;
    EXPECT_EQ(box.children().size(), 4) << "the word and the dots only";
    child.waitWhileSaving();
    EXPECT_FALSE(child.control(kBox));
}

} // namespace
} // namespace quendrow
