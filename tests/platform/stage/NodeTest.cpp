/*
 * Builds small trees of nodes on a stage, advances it by frames of chosen length and checks the
 * screenshot, the nodes' properties or a count of callbacks. Timers, actions and scene changes
 * move on when frames() is called, so the time that has passed is known exactly. The stage is 4 by
 * 4 pixels unless a size is given.
 */
#include "support/Matchers.h"
#include "support/Stage.h"

namespace quendrow {
namespace {

// The GGGG sprite is drawn first with its child WWW on top, since the child's z of 9 counts only
// among its siblings. BB has the same z as GGGG but was added later, so it covers both, and R with
// z 2 comes last.
TEST(Nodes, DrawByZOrderAndThenByOrderOfAdding) {
    Stage stage({5, 1});
    stage.scene->add<Sprite>({.z = 2}, textureOf({"R"}), Point(0.5, 0.5));
    stage.scene->add<Sprite>({.z = 1}, textureOf({"GGGG"}), Point(2, 0.5))
        .add<Sprite>({.z = 9}, textureOf({"WWW"}), Point(1.5, 0.5));
    stage.scene->add<Sprite>({.z = 1}, textureOf({"BB"}), Point(1, 0.5));
    auto& hidden = stage.scene->add<Layer>({.z = 3}, stage.scene->size);
    hidden.add<Sprite>({}, textureOf({"RRRRR"}), Point(2.5, 0.5));
    hidden.visible = false;
    EXPECT_EQ(gridOf(stage.screenshot()), Grid{"RBWG."});
}

TEST(Nodes, PartsCountFromTheTopAndTurnsGoClockwise) {
    Stage stage;
    // The part starts one column in and one row down from the top, giving RG over B and a blank. A
    // quarter turn clockwise makes that B R over a blank and G.
    const Picture part(textureOf({"WWW", "WRG", "WB.", "WWW", "WWW"}), {1, 1, 2, 2});
    stage.scene->add<Sprite>({}, part, Point(1, 3));
    stage.scene->add<Sprite>({}, part, Point(3, 1)).rotation = 90;
    EXPECT_EQ(gridOf(stage.screenshot()), (Grid{"RG..", "B...", "..BR", "...G"}));
}

TEST(Nodes, ALayerIsPlacedByItsCornerAndScalesAboutItsCentre) {
    Stage stage({100, 200});
    auto& layer = stage.scene->add<Layer>({}, stage.scene->size);
    layer.position = {10, 20};
    layer.scale = {2, 2};
    const auto& sprite = layer.add<Sprite>({}, textureOf({"RR", "RR"}), Point(60, 100), 3);
    // The sprite's local 1,1 is its middle, at 60,100 in the layer. Scaling about the layer's
    // centre 50,100 and then moving it gives 10 + 50 + 2 * 10 = 80 and 20 + 100 = 120.
    EXPECT_THAT(transformed(sprite.toScreen(), {1, 1}), IsAt(80, 120));
    EXPECT_THAT(sprite.toLocal({86, 114}), IsAt(2, 0));
    // The box is in the layer's coordinates: 2 pixels at scale 3 reach 3 to either side of 60,100.
    // Its edges belong to it, so 57,103 is inside.
    EXPECT_TRUE(sprite.boundingBox().contains({57, 103}));
    EXPECT_FALSE(sprite.boundingBox().contains({56.9, 103}));
}

TEST(Nodes, RemovalFromInsideACallbackStopsTheWholeBranch) {
    Stage stage;
    int calls = 0;
    const auto count = [&] { ++calls; };
    auto& branch = stage.scene->add<Node>({.tag = 7});
    branch.add<Node>({}).schedule("child", 0, count);
    // The removal has to stop the next step of this sequence, the other action of the branch and
    // the timer of its child, which would otherwise fire in the same frame.
    branch.run(sequence({call([&] { branch.remove(); }), call(count)}));
    branch.run(call(count));
    stage.frames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(stage.scene->childByTag(7));
}

TEST(Timers, CarryTheirRemainderAndFireAtMostOnceAFrame) {
    Stage stage;
    std::string ticks;
    stage.scene->schedule("tick", 0.02, [&] { ticks += 'x'; });
    const auto ticksOver = [&](int frames, double seconds) {
        ticks.clear();
        for (int i = 0; i < frames; ++i, ticks += '|')
            stage.frames(1, seconds);
        return ticks;
    };
    // At a sixtieth of a second a frame, the sixth frame ends at 0.1 s, just on the fifth tick.
    // The seventh ends at 0.117 s, before the tick due at 0.12 s, and so stays empty.
    EXPECT_EQ(ticksOver(12, kFrameSeconds), "|x|x|x|x|x||x|x|x|x|x|");

    EXPECT_EQ(ticksOver(1, 0.01), "|");
    // The 0.01 s already waited is kept as well as the old callback, so the new interval of 0.03 s
    // is reached in the second frame from here.
    stage.scene->schedule("tick", 0.03, [] { FAIL() << "only the interval is replaced"; });
    EXPECT_EQ(ticksOver(5, 0.01), "|x|||x|");
    EXPECT_EQ(ticksOver(2, 1), "x|x|");
    stage.scene->unschedule("tick");
    EXPECT_EQ(ticksOver(2, 1), "||");
}

TEST(Timers, OneStartedInACallbackWaitsForTheNextFrame) {
    Stage stage;
    int calls = 0;
    // A named std::function is needed because the callback passes itself on. It is captured by
    // reference, so it must outlive the frames below.
    std::function<void()> again = [&] {
        if (++calls < 3)
            stage.scene->scheduleOnce("again", 0, again);
    };
    stage.scene->scheduleOnce("again", 0, again);
    for (const int expected : {1, 2, 3, 3}) {
        stage.frames();
        EXPECT_EQ(calls, expected);
    }
}

TEST(Actions, ASequenceCarriesTimeFromStepToStepAndEndsExactly) {
    Stage stage;
    auto& node = stage.scene->add<Node>({});
    int calls = 0;
    node.position = {10, 0};
    node.run(sequence({delay(0.5), together({moveTo(1, {20, 0.7f}), fadeTo(2, 0)}), call([&] { ++calls; }),
                       forever(sequence({scaleTo(1, {3, 3}), scaleTo(1, {1, 1})}))}));
    // The delay uses up half of this second. The other half is half of the move and a quarter of
    // the fade, hence 15 and 0.75.
    stage.frames(1, 1);
    EXPECT_THAT(node.position, IsAt(15, 0.35));
    EXPECT_FLOAT_EQ(node.opacity, 0.75f);
    // This brings the time to just under 2.5 s, when the fade ends. The move ended long before,
    // but the call waits for the longer of the two.
    stage.frames(89);
    EXPECT_EQ(node.position, Point(20, 0.7f));
    EXPECT_EQ(calls, 0);
    stage.frames();
    EXPECT_EQ(calls, 1);

    // The endless part lasts 2 s a round, so 4.25 s is two rounds and a quarter of the way from 1
    // to 3, which is 1.5.
    stage.frames(1, 4.25);
    EXPECT_THAT(node.scale, IsAt(1.5, 1.5));
    node.stopActions();
    stage.frames(10);
    EXPECT_THAT(node.scale, IsAt(1.5, 1.5));
    EXPECT_EQ(calls, 1);
}

TEST(Scenes, TheFadeGoesThroughBlackToTheLastSceneAskedForAndTakesNoTouches) {
    Stage stage({1, 1});
    stage.scene->add<Sprite>({}, textureOf({"R"}), Point(0.5));
    stage.replaceScene().add<Sprite>({}, textureOf({"G"}), Point(0.5));
    ListeningScene& next = stage.replaceScene(1);
    next.add<Sprite>({}, textureOf({"B"}), Point(0.5));

    std::vector<Rgba> seen;
    // The fade of one second spends its first half darkening the old scene and its second half
    // lighting the new one. After 0.1 s a fifth of the red is gone, leaving 204; at 0.6 s a fifth
    // of the blue is there, which is 51. The green scene never shows.
    for (const double seconds : {0.0, 0.1, 0.4, 0.1, 0.4}) {
        stage.director.touches().post({FingerEvent::Kind::Down, std::ssize(seen), {0, 0}});
        stage.frames(1, seconds);
        seen.push_back(stage.screenshot().at(0, 0));
    }
    EXPECT_THAT(seen, ElementsAre(Rgba{255, 0, 0, 255}, Rgba{204, 0, 0, 255}, Rgba{0, 0, 0, 255},
                                  Rgba{0, 0, 51, 255}, Rgba{0, 0, 255, 255}));

    // This finger came down during the fade, so lifting it must not reach the new scene either.
    stage.director.touches().post({FingerEvent::Kind::Up, 0, {0, 0}});
    stage.director.touches().post({FingerEvent::Kind::Down, 0, {1, 1}});
    stage.frames();
    EXPECT_THAT(next.heard, ElementsAre("began 0@1,1"));
}

} // namespace
} // namespace quendrow
