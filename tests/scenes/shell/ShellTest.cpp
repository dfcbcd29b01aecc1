/*
 * Runs the app from its splash through the menu and list and checks what a whole visit leaves
 * behind: the scene on show, the sounds heard, the calls to the host, the log and the stored
 * settings. Most tests let TestApp build the app and then press buttons or open scenes; one builds
 * a second AppLifecycle with a scene table of its own. The recorded sounds add up from the start
 * of the app, so their order covers the intro too.
 */
#include "scenes/shell/ListS.h"
#include "scenes/shell/LoadS.h"
#include "scenes/shell/MenuS.h"
#include "support/Matchers.h"
#include "support/TestApp.h"

namespace quendrow {
namespace {

TEST(Shell, TheSplashGivesWayToTheMenuAfterThreeAndAHalfSeconds) {
    TestApp app(PlatformType::PhoneHD);
    EXPECT_THAT(app.host.calls, ElementsAre("initAdlib", "adstatus 0"));
    app.wait(3.0);
    EXPECT_NEAR(app.spriteOf("Default1334.png")->opacity, 0.5, 1e-4);
    // At 60 frames a second the last half second is 30 frames; after 29 the menu and its music
    // must not have begun.
    app.frames(29);
    EXPECT_THAT(app.audio.heard, IsEmpty());

    app.frames();
    EXPECT_TRUE(dynamic_cast<MenuS*>(&app.scene()));
    EXPECT_THAT(app.audio.heard, ElementsAre("s_morvekbgm.mp3"));
    EXPECT_THAT(app.placeOf("btnplay.png"), IsAt(634, 166));
    EXPECT_THAT(app.placeOf("btngallery.png"), IsAt(634, 58));
    EXPECT_THAT(app.placeOf("catface.png"), IsAt(750 * 0.583, 1334 * 0.547));
    EXPECT_THAT(app.log.lines, IsEmpty());
}

TEST(Shell, MusicAndAdvertisingStartOnceHoweverOftenTheMenuIsShown) {
    TestApp app;
    app.skipIntro();
    // Drops what the host was told up to here, so the list below holds only the calls that follow.
    app.host.calls.clear();
    app.press("catface.png");
    // This tap misses every button and adds no sound to the list below.
    app.tap({20, 1000});
    for (const char* button : {"btnplay.png", "btnhome.png", "btnplay.png"}) {
        app.press(button);
        // The loading picture is up straight after the press; settle then lets the change of scene
        // finish.
        EXPECT_TRUE(app.spriteOf("loading1024.png"));
        app.settle();
    }
    EXPECT_TRUE(dynamic_cast<ListS*>(&app.scene()));
    EXPECT_THAT(app.audio.heard,
                ElementsAre("s_morvekbgm.mp3", "s_maincat.wav", "s_menu.mp3", "s_menu.mp3", "s_menu.mp3"));
    EXPECT_THAT(app.host.calls, ElementsAre("initAdlib", "adstatus 0", "adstatus 0", "adstatus 0",
                                            "adstatus 0", "adstatus 0", "adstatus 0"));
}

TEST(Shell, TheMenuReadsTheLastFileNumberAndKeepsItWhenAllPicturesAreGone) {
    TestApp app;
    app.skipIntro();
    const PictureRegistry& registry = app.status().registry;
    ASSERT_TRUE(registry.addDB(kColoring, 3, 40) && registry.addDB(kDrawing, 0, 12));
    app.open(SceneId::Menu);
    EXPECT_EQ(app.status().pictureCount, 2);
    // The number comes from the later row, 12, and not from the highest, 40.
    EXPECT_EQ(app.status().lastFileNumber, 12);

    ASSERT_TRUE(registry.deleteDB(1) && registry.deleteDB(2));
    // The scene table has no entry for 7, and such a number leads to the menu.
    app.open(static_cast<SceneId>(7));
    EXPECT_TRUE(dynamic_cast<MenuS*>(&app.scene()));
    EXPECT_EQ(app.status().pictureCount, 0);
    EXPECT_EQ(app.status().lastFileNumber, 12);
}

TEST(Shell, ASceneThatCannotBeBuiltIsLoggedAndGivesTheMenu) {
    TestApp world;
    const SceneTable scenes{.intro = LoadS::scene,
                            .byId = {{SceneId::Menu, MenuS::scene}, {SceneId::Gallery, [](AppLifecycle&) {
                                                                         return std::unique_ptr<Scene>();
                                                                     }}}};
    // This app borrows the services of `world`, which therefore has to be made first and outlive
    // it.
    AppLifecycle app(world.app().services(), scenes, {}, 640);
    app.status().nextSceneId = SceneId::Gallery;
    for (int frame = 0; frame < 2; ++frame)
        app.director().step(kFrameSeconds);
    EXPECT_TRUE(dynamic_cast<MenuS*>(app.director().scene()));
    EXPECT_THAT(world.log.lines, ElementsAre(HasSubstr("scene 2 failed")));
}

TEST(Shell, TheBackgroundStopsTimeAndSoundAndStoresTheSettings) {
    TestApp app;
    app.skipIntro();
    const Sprite* face = app.spriteOf("catface.png");
    app.app().enterBackground();
    app.wait(1);
    EXPECT_EQ(face->rotation, 0);
    // A new Settings reads the file again, and its fallback is false, so true must have been
    // written to disk.
    EXPECT_TRUE(Settings(app.data.path()).boolean("isdbmaked", false));

    app.app().enterForeground();
    // The second spent in the background does not count towards these 3.5.
    app.wait(3.5);
    EXPECT_FLOAT_EQ(face->rotation, 0.8f);
    app.wait(5);
    EXPECT_FLOAT_EQ(face->rotation, -2);
    EXPECT_THAT(app.audio.heard, ElementsAre("s_morvekbgm.mp3", "pause", "resume"));
}

} // namespace
} // namespace quendrow
