/*
 * Checks the undo history of the painting engine: how many strokes can be taken back, how they are
 * tagged and what counts as unsaved. The latest 20 strokes are separate children of the canvas
 * layer, and older ones are baked into the plane, out of reach of undo. beginSave() tells whether
 * a plane has baked strokes. The tests paint dabs, undo some, and compare pictures, counts and
 * tags.
 */
#include "Painting.h"

#include <numeric>

namespace quendrow {
namespace {

struct StrokeHistory : Painting<false> {
    /// Dabs in a row, each over the one before and in a colour of its own.
    void dab(int count) {
        // Each call starts again at x = 100 with colour 0, so a second call paints over the first
        // one's dabs.
        for (int i = 0; i < count; ++i) {
            chooseColor(i);
            stroke({{100 + 15 * i, 100}});
        }
    }
    void undo(int count) {
        for (int i = 0; i < count; ++i)
            engine().runBack();
    }
    std::pair<bool, bool> unsaved() { return {engine().hasUnsavedPaint(), engine().hasUnsavedErasure()}; }
    /// The tags of the strokes that can be taken back, from the oldest. Those below are the canvas's own.
    std::vector<int> undoTags() {
        // Tags are used again in turn, so their numbers do not tell the age. The place among the
        // layer's children does, and the pairs are sorted by it.
        const Layer& layer = engine().canvasLayer();
        std::vector<std::pair<std::ptrdiff_t, int>> found;
        for (int tag = 606; tag < 1000; ++tag)
            if (const Node* node = layer.childByTag(tag))
                found.emplace_back(std::ranges::find(layer.children(), node, &std::unique_ptr<Node>::get) -
                                       layer.children().begin(),
                                   tag);
        std::ranges::sort(found);
        std::vector<int> tags(found.size());
        std::ranges::transform(found, tags.begin(), &std::pair<std::ptrdiff_t, int>::second);
        return tags;
    }
};

TEST_F(StrokeHistory, GoesBackTwentyStrokesAndNoFurther) {
    dab(2);
    const Image firstTwo = shown();
    dab(18);
    // With exactly 20 strokes nothing is baked yet; the next two dabs push the first two into the
    // plane.
    EXPECT_FALSE(engine().beginSave(CanvasPlane::Color));
    dab(2);
    EXPECT_TRUE(engine().beginSave(CanvasPlane::Color));
    EXPECT_EQ(saved(), shown());

    events.clear();
    // One more than can be undone: the extra call does nothing and sends no event.
    undo(21);
    EXPECT_EQ(events.size(), 20);
    EXPECT_EQ(shown(), firstTwo);
    EXPECT_EQ(engine().strokeCount(), 2);
    EXPECT_TRUE(engine().hasUnsavedPaint());
    engine().markSaved();
    EXPECT_FALSE(engine().hasUnsavedPaint());
}

TEST_F(StrokeHistory, HandsItsTwentyTagsOnInTurnAndKeepsTheTurnWhenCleared) {
    dab(21);
    // The tags run from 610 to 629. The 21st dab takes 610 again, after the oldest stroke has
    // given it up, so 611 is now the oldest.
    std::vector<int> turned(20);
    std::iota(turned.begin(), turned.end() - 1, 611);
    turned.back() = 610;
    EXPECT_EQ(undoTags(), turned);

    dab(4);
    engine().resetCanvas();
    EXPECT_THAT(undoTags(), IsEmpty());
    dab(2);
    // The four dabs before the clearing used 611 to 614, and clearing does not restart the count.
    EXPECT_THAT(undoTags(), ElementsAre(615, 616));
    undo(1);
    dab(1);
    // Undoing gives the tag 616 back, and the next dab takes it again.
    EXPECT_THAT(undoTags(), ElementsAre(615, 616));
}

TEST_F(StrokeHistory, KeepsOnlyBrushAndCrayonStrokesCrispWhenZoomed) {
    struct Case {
        PaintTool tool;
        bool erasing;
        Filter filter;
    };
    for (const auto& [tool, erasing, filter] : {Case{PaintTool::Brush, false, Filter::Nearest},
                                                {PaintTool::Crayon, false, Filter::Nearest},
                                                {PaintTool::Spray, false, Filter::Linear},
                                                {PaintTool::Pencil, false, Filter::Linear},
                                                {PaintTool::Bucket, false, Filter::Linear},
                                                {PaintTool::Brush, true, Filter::Linear}}) {
        choose(tool);
        engine().setEraserOn(erasing);
        stroke({{300, 300}});
        // The last tag belongs to the stroke just painted.
        const auto* sprite =
            dynamic_cast<const Sprite*>(engine().canvasLayer().childByTag(undoTags().back()));
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->filter, filter) << static_cast<int>(tool) << erasing;
    }
}

TEST_F(StrokeHistory, KnowsWhatIsUnsavedEvenWhenTheCountIsTheSame) {
    dab(2);
    engine().markSaved();
    EXPECT_EQ(unsaved(), std::pair(false, false));
    undo(1);
    dab(1);
    // One stroke was undone and another painted, so the counts agree while the picture differs.
    // Comparing counts alone would miss it.
    EXPECT_EQ(engine().strokeCount(), engine().strokesAtSave());
    EXPECT_EQ(unsaved(), std::pair(true, false));

    engine().markSaved();
    engine().setEraserOn(true);
    dab(1);
    EXPECT_EQ(unsaved(), std::pair(false, true));
    // Taking back the erasure returns to the saved state, so nothing is unsaved any more.
    undo(1);
    EXPECT_EQ(unsaved(), std::pair(false, false));
    EXPECT_EQ(engine().strokeCount(), 2);
}

TEST_F(StrokeHistory, ALoadedLayerLiesUnderTheStrokesAndIsSavedUnchanged) {
    Image layer(768, 804, kPaper);
    // Random greens would show the slightest blending or rounding when the layer is drawn and read
    // back.
    for (Rgba& pixel : layer.pixels)
        pixel.g = random.below(256);
    engine().drawSavedLayer(CanvasPlane::Color, Texture(layer));
    fill({10, 10}, kBlueEntry);
    // The fill covers the whole page although the loaded pixels differ, since it goes by the fill
    // map and not by colours.
    EXPECT_EQ(saved(), Image(768, 804, kBluePaint));
    // Only the fill can be undone; the second call must not remove the loaded layer.
    undo(2);
    EXPECT_EQ(shown(), layer);
    EXPECT_EQ(saved(), layer);
    EXPECT_EQ(unsaved(), std::pair(false, false));
}

TEST_F(StrokeHistory, ClearingLeavesNothingOfBakedWaitingOrUndoableStrokes) {
    dab(22);
    engine().markSaved();
    // 43 dabs by now: 23 baked, of which 2 were baked before the save, and 20 that can be undone.
    dab(21);
    start({{400, 400}});
    // The stroke has ended, but no time passes before the canvas is cleared.
    engine().endStroke();
    engine().resetCanvas();
    events.clear();
    // Gives anything left waiting the time to come through and send an event.
    wait(0.1);
    undo(1);

    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(shown(), Image(768, 804, kPaper));
    EXPECT_FALSE(engine().beginSave(CanvasPlane::Color));
    EXPECT_FALSE(engine().picModified());
    EXPECT_EQ(engine().strokeCount(), 0);
    EXPECT_EQ(engine().strokesAtSave(), 0);
    EXPECT_EQ(unsaved(), std::pair(false, false));
}

} // namespace
} // namespace quendrow
