/*
 * Posts finger events to the director's touch router and checks who receives them: a menu, which
 * presses and fires its buttons, or else the scene. The scene's list of what it heard also takes
 * the names of the buttons that fire, so one list shows the order of both. Events wait until the
 * next frame, and a test that needs a reaction in between must send them in separate frames.
 */
#include "support/Matchers.h"
#include "support/Stage.h"

namespace quendrow {
namespace {

using enum FingerEvent::Kind;

constexpr Point kLeft{1, 1};
constexpr Point kRight{5, 1};
// The buttons cover x from 0 to 2 and from 4 to 6, so this point lies in the gap between them.
constexpr Point kNowhere{3, 1};

/// A menu on a panel, with a button at either end that is green, and red while pressed.
struct Fingers : testing::Test {
    Stage stage{{6, 2}};
    // The members from here on are references into the tree that the stage owns. Each is made from
    // those above it, so their order matters.
    std::vector<std::string>& heard = stage.scene->heard;
    Layer& panel = stage.scene->add<Layer>({}, stage.scene->size);
    Menu& menu = panel.add<Menu>({}, panel.size);
    Button& left = addButton(menu, kLeft, "left");
    Button& right = addButton(menu, kRight, "right");

    Button& addButton(Menu& parent, Point at, const char* name) {
        // The pressed picture is a single pixel, yet a pressed button shows as RR: it is stretched
        // to the size of the normal one.
        return parent.add<Button>({}, ButtonPictures{textureOf({"GG", "GG"}), textureOf({"R"})}, at, 1,
                                  [this, name] { heard.emplace_back(name); });
    }

    /// Sends the events in one frame, and gives the top row of the screen.
    std::string send(std::initializer_list<FingerEvent> events) {
        for (const FingerEvent& event : events)
            stage.director.touches().post(event);
        stage.frames();
        return gridOf(stage.screenshot())[0];
    }
};

// The menu is disabled so that the scene hears everything. Finger 70 frees id 0 by lifting, and
// finger 90 gets it although 50 still holds id 1.
TEST_F(Fingers, TakeTheLowestFreeIdAndMoveTogether) {
    menu.enabled = false;
    send({{Down, 70, {1, 1}}, {Down, 50, {2, 2}}, {Up, 70, {1, 0}}, {Down, 90, {3, 3}}});
    // Moves of different fingers are gathered into one report. The second move of finger 50 starts
    // another, which repeats the place of finger 90. Fingers 12 and 13 never came down and are
    // ignored.
    send({{Move, 50, {4, 4}}, {Move, 90, {5, 5}}, {Move, 50, {6, 6}}, {Move, 12, {0, 0}}, {Up, 13, {0, 0}}});
    stage.director.suspend();
    EXPECT_THAT(heard,
                ElementsAre("began 0@1,1", "began 1@2,2", "ended 0@1,0", "began 0@3,3", "moved 0@5,5 1@4,4",
                            "moved 0@5,5 1@6,6", "cancelled 1@6,6", "cancelled 0@5,5"));
}

TEST_F(Fingers, AMenuShowsTheButtonUnderItsFingerAndFiresWhereItLifts) {
    EXPECT_EQ(send({{Down, 0, kLeft}}), "RR..GG");
    EXPECT_EQ(send({{Move, 0, kNowhere}}), "GG..GG");
    EXPECT_EQ(send({{Move, 0, kRight}}), "GG..RR");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(send({{Up, 0, kRight}}), "GG..GG");
    // Lifting beside the buttons fires nothing, and neither does a cancel, even right on a button.
    EXPECT_EQ(send({{Down, 0, kLeft}, {Up, 0, kNowhere}, {Down, 0, kLeft}, {Cancel, 0, kLeft}}), "GG..GG");
    EXPECT_THAT(heard, ElementsAre("right"));
}

TEST_F(Fingers, AMenuFollowsOneFingerAndOnlyOneThatCameDownOnAButton) {
    EXPECT_EQ(send({{Down, 0, kNowhere}, {Move, 0, kLeft}}), "GG..GG");
    // The menu is busy with finger 0, so finger 1 goes to the scene although it comes down on a
    // button.
    EXPECT_EQ(send({{Up, 0, kLeft}, {Down, 0, kLeft}, {Down, 1, kRight}}), "RR..GG");
    send({{Up, 1, kRight}, {Up, 0, kLeft}});
    EXPECT_THAT(heard, ElementsAre("began 0@3,1", "moved 0@1,1", "ended 0@1,1", "began 1@5,1", "ended 1@5,1",
                                   "left"));
}

TEST_F(Fingers, TheTopmostMenuThatIsShownAndEnabledIsAskedFirst) {
    auto& upper = stage.scene->add<Menu>({.z = 1}, panel.size);
    addButton(upper, kLeft, "upper");
    const auto tap = [&](Point at) { send({{Down, 0, at}, {Up, 0, at}}); };
    tap(kLeft);
    // The upper menu has no button here, so the touch passes on to the menu below it.
    tap(kRight);
    upper.enabled = false;
    tap(kLeft);
    panel.visible = false;
    tap(kLeft);
    EXPECT_THAT(heard, ElementsAre("upper", "right", "left", "began 0@1,1", "ended 0@1,1"));
}

TEST_F(Fingers, HidingOrDisablingCancelsAPressForGood) {
    for (bool* flag : {&left.visible, &menu.visible, &menu.enabled, &panel.visible}) {
        send({{Down, 0, kLeft}});
        *flag = false;
        // The flag has to be down for a whole frame for the press to be dropped. Setting it again
        // does not bring the press back, and the rest of the touch does not go to the scene
        // either.
        stage.frames();
        *flag = true;
        EXPECT_EQ(send({{Move, 0, kLeft}}), "GG..GG");
        send({{Up, 0, kLeft}});
    }
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Fingers, WhatIsPressedCanBeRemovedAndSoCanItsScene) {
    send({{Down, 0, kLeft}});
    left.remove();
    // The finger that pressed the removed button may not fire another one by lifting there. Coming
    // down again starts a new press, which the removal of the whole panel then ends.
    send({{Move, 0, kRight}, {Up, 0, kRight}, {Down, 0, kRight}});
    panel.run(call([this] { panel.remove(); }));
    stage.frames(2);
    send({{Up, 0, kRight}});
    EXPECT_THAT(heard, IsEmpty());

    addButton(stage.scene->add<Menu>({}, stage.scene->size), kLeft, "gone");
    send({{Down, 0, kLeft}, {Down, 1, kNowhere}});
    const ListeningScene& next = stage.replaceScene();
    stage.frames();
    // Both fingers came down in the old scene, one on a button and one beside it. The new scene
    // must not hear how they end.
    send({{Move, 1, kLeft}, {Up, 1, kLeft}, {Up, 0, kLeft}});
    EXPECT_THAT(next.heard, IsEmpty());
}

} // namespace
} // namespace quendrow
