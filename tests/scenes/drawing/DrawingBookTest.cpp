#include "support/Child.h"
#include "support/Matchers.h"

namespace quendrow {
namespace {

TEST(DrawingBook, TheTipsLockThePageUntilClosedAndShowOnTheFirstThreeVisits) {
    Child child;
    child.status().settings.set("vdtips", 0);
    for (int visit = 1; visit <= 4; ++visit) {
        child.restart();
        child.startPicture(SceneId::Drawing);
        if (visit <= 3) {
            child.press("btnsave.png");
            child.dab(30, 30);
            EXPECT_THAT(child.labels(),
                        ElementsAre("If you sketch with a pencil,", "you can preserve the sketch lines."));
            child.press("tiptapbtn.png");
            EXPECT_EQ(child.canvasColor(30, 30), kWhite);
        }
        child.press("btnsave.png");
        EXPECT_THAT(child.labels(), ElementsAre("Save?"));
    }
}

TEST(DrawingBook, TenRoundsOfReopeningAndSavingChangeNoPixel) {
    Child child(PlatformType::Phone);
    child.startPicture(SceneId::Drawing);
    for (int row = 100; const PaintTool tool : {PaintTool::Crayon, PaintTool::Spray, PaintTool::Pencil}) {
        child.chooseTool(tool);
        child.stroke({50, row}, {600, row + 170});
        row += 90;
    }
    child.save();
    const SavedPictureFiles files = child.files(1);
    const auto contents = [&] {
        return std::array{readFile(files.colorLayer), readFile(files.sketchLayer), readFile(files.fillMap)};
    };
    const auto first = contents();
    for (int round = 0; round < 10; ++round) {
        child.reopen(1);
        child.clock.time.seconds = round;
        child.save();
    }
    EXPECT_EQ(child.rows().at(0).isec, 9);
    EXPECT_TRUE(contents() == first);
}

} // namespace
} // namespace quendrow
