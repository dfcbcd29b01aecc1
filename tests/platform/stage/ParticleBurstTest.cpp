/*
 * Writes descriptions of particle bursts as property lists, adds the bursts to a scene and checks
 * what is drawn and when the node removes itself. Each call of burst() overwrites the same file,
 * which works because the list is loaded before the call returns. The random numbers have a fixed
 * seed, so a run can be repeated.
 */
#include "platform/stage/ParticleBurst.h"

#include "platform/gfx/Png.h"
#include "support/Matchers.h"
#include "support/Stage.h"

namespace quendrow {
namespace {

struct Particles : testing::Test {
    Stage stage;
    TempFolder assets;
    TextureCache textures{assets.path()};
    Random random{1};
    LogCapture log;

    Particles() { assets.put("dot.png", encodePng(Image(1, 1, withAlpha(kWhite))).value_or(Bytes())); }

    void burst(const std::string& entries) {
        assets.put("burst.plist", bytesOf("<plist><dict>" + entries + "</dict></plist>"));
        stage.scene->add<ParticleBurst>({}, PropertyList::load(assets / "burst.plist"), textures, random,
                                        Point(0.5, 3.5));
    }
};

TEST_F(Particles, AreBornInTurnFlyFallAndGo) {
    burst(R"(<key>texture</key><string>dot.png</string> <key>count</key><integer>2</integer>
             <key>duration</key><real>2</real>          <key>life</key><real>4</real>
             <key>speed</key><real>1</real>             <key>gravityY</key><real>-2</real>
             <key>startSize</key><real>1</real>         <key>endSize</key><real>1</real>
             <key>colors</key><array><string>#0000ff</string></array>)");
    // Two births over 2 s come 1 s apart. The first particle has flown 1 to the right and fallen 2
    // * 1 * 1 / 2 = 1, while the second has just appeared at the start.
    stage.frames(1, 1);
    EXPECT_EQ(gridOf(stage.screenshot()), (Grid{"B...", ".B..", "....", "...."}));
    stage.frames(1, 3.9);
    EXPECT_THAT(stage.scene->children(), Not(IsEmpty()));
    // The second particle lives from 1 s to 5 s. The last look was at 4.9 s and this one is at 5.1
    // s.
    stage.frames(1, 0.2);
    EXPECT_THAT(stage.scene->children(), IsEmpty());
}

TEST_F(Particles, AnUnusableDescriptionEndsAtOnceAndAWildOneInTime) {
    burst("<key>count");
    burst("<key>texture</key><string>absent.png</string> <key>count</key><integer>5</integer>");
    stage.frames();
    EXPECT_THAT(stage.scene->children(), IsEmpty());
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("burst.plist"), HasSubstr("absent.png")));

    burst(R"(<key>texture</key><string>dot.png</string> <key>count</key><integer>2000000000</integer>
             <key>duration</key><real>1e300</real>      <key>life</key><real>1e300</real>
             <key>speed</key><real>nan</real>           <key>startSize</key><real>-1e300</real>
             <key>colors</key><array><string>#12</string><true/></array>)");
    stage.frames();
    stage.screenshot();
    // Duration and life both claim 1e300 s, so the burst can be gone by now only if they are held
    // to a limit. The screenshot before makes sure that such values can be drawn as well.
    stage.frames(30, 1);
    EXPECT_THAT(stage.scene->children(), IsEmpty());
}

} // namespace
} // namespace quendrow
