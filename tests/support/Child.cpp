/*
 * Turns what a child does in a painting scene into touches at screen points: picking tools, sizes
 * and colours, drawing, and saving. Points come from the canvas geometry or from the place of a
 * control found by its tag, so a painting scene must be open before these helpers are used. The
 * app runs on a temporary folder of assets that this object owns, in which picture 1 may be
 * replaced by a simple page. The drawing helpers end with a wait, so that the stroke is committed
 * when they return.
 */
#include "support/Child.h"

#include "app/PictureFormat.h"
#include "paint/controls/ToolIcons.h"
#include "paint/engine/CanvasGeometry.h"
#include "platform/gfx/Png.h"

#include <algorithm>
#include <cmath>

namespace quendrow {
namespace {

constexpr int kToolMenuTag = 802;
constexpr int kSlotFrameTags = 805;
constexpr int kSizeSampleTags = 1010;
constexpr int kButtonMenuTag = 1102;

// Links the baked assets and, for Halves, puts two files of its own in place of links, which
// leaves the baked ones unchanged.
std::unique_ptr<TempFolder> assetsWith(Child::Pictures pictures) {
    auto assets = std::make_unique<TempFolder>();
    assets->linkAssets();
    if (pictures == Child::Pictures::Real)
        return assets;

    Image page(kLineArtWidth, kLineArtHeight);
    for (int row = 0; row < page.height; ++row)
        for (int x = 380; x < 388; ++x)
            page.at(x, row) = x >= 382 && x < 386 ? Rgba{1, 1, 1, 255} : withAlpha(kBlack);
    assets->put("01.png", encodePng(page).value_or(Bytes()));
    // One object on each side of the line: x 100 is left of 380, and 600 is right of it.
    assets->put("dict1.plist", bytesOf(R"(<plist><dict><key>objects</key><array>
        <dict><key>where</key><string>1</string><key>pos</key><string>{100,480}</string></dict>
        <dict><key>where</key><string>2</string><key>pos</key><string>{600,480}</string></dict>
        </array></dict></plist>)"));
    return assets;
}

} // namespace

Child::Child(PlatformType type, Pictures pictures) : Child(type, assetsWith(pictures)) {}

Child::Child(PlatformType type, std::unique_ptr<TempFolder> assets)
    : TestApp(type, assets->path()), assets_(std::move(assets)) {
    status().tipsCount = 3;
    // Stored as well as set in the status, so that reading the settings again does not bring the
    // tips back.
    status().settings.set("vdtips", 3);
    skipIntro();
}

void Child::startPicture(SceneId scene, int pictureNo) {
    skipIntro();
    status().currentSceneId = SceneId::List;
    // Index 0 is the list's empty page, whatever number was passed.
    status().pictureIndex = scene == SceneId::Coloring ? pictureNo : 0;
    open(scene);
}

void Child::reopen(int ID) {
    skipIntro();
    status().currentSceneId = SceneId::Gallery;
    status().openPictureId = ID;
    status().pictureSaved = false;
    // The row's own type chooses the scene, so the row must be in the registry by now.
    open(status().registry.row(ID).value_or(FData()).itype == kDrawing ? SceneId::Drawing
                                                                       : SceneId::Coloring);
}

Point Child::canvasPoint(int x, int row) {
    // Rows count down from the top while y counts up. Row 0 has its middle at canvasTop + 0.5, so
    // canvasTop is that row's lower edge.
    return {x + 0.5f, CanvasGeometry(status()).canvasTop - row + 0.5f};
}

Node* Child::control(int tag) {
    // Callers pass the colouring scene's tags, and the drawing scene's are 100 lower: 802 becomes
    // 702.
    return scene().childByTag(tag - (status().currentSceneId == SceneId::Drawing ? 100 : 0));
}

Point Child::barButton(int index) {
    return control(kButtonMenuTag)->children().at(index)->position;
}

void Child::toggleTools() {
    tap(control(kToolMenuTag)->children().at(1)->position);
}

void Child::toggleSizes() {
    tap(control(kToolMenuTag)->children().back()->position);
}

void Child::chooseTool(PaintTool tool) {
    // The palette button on show is taken as the sign that the tools are not out yet.
    if (spriteOf("btnpalette.png"))
        toggleTools();
    press(toolIcon(tool));
}

void Child::chooseSize(int size) {
    // This is a toggle, so the sizes must be closed when chooseSize is called.
    toggleSizes();
    tap(control(kSizeSampleTags + size)->position);
}

void Child::chooseSlot(int slot) {
    tap(control(kSlotFrameTags + slot)->position);
}

void Child::dab(int x, int row) {
    // With a wiggle, because a brush that does not move leaves the paper showing through.
    trace({canvasPoint(x, row), canvasPoint(x + 12, row)});
    wait(0.25);
}

void Child::stroke(glm::ivec2 from, glm::ivec2 to) {
    drag(canvasPoint(from.x, from.y), canvasPoint(to.x, to.y));
    wait(0.05);
}

void Child::ring(glm::ivec2 center, int radius) {
    std::vector<Point> path(11, canvasPoint(center.x, center.y));
    // A step of 0.785 is about an eighth of a turn. The 11 points make 10 steps, a full turn and a
    // quarter, so the end overlaps the start and leaves no gap.
    for (int step = 0; step < std::ssize(path); ++step)
        path[step] += Point(std::cos(step * 0.785), std::sin(step * 0.785)) * static_cast<float>(radius);
    trace(path);
    wait(0.05);
}

void Child::beginSave(bool asNew) {
    press("btnsave.png");
    if (asNew)
        press("btndiasavenew.png");
    else
        press(spriteOf("btndiasave.png") ? "btndiasave.png" : "btndiasaver.png");
}

void Child::waitWhileSaving() {
    // Stops as soon as the labels are anything but this one, so the label must already be up when
    // the wait begins.
    while (labels() == std::vector<std::string>{"Saving"})
        frames();
}

void Child::save(bool asNew) {
    beginSave(asNew);
    waitWhileSaving();
}

std::vector<std::string> Child::pictureFiles() const {
    std::vector<std::string> names = data.list();
    std::erase(names, "savedb.sqlite");
    std::erase(names, "settings.plist");
    return names;
}

std::vector<FData> Child::rows() {
    std::vector<FData> rows = status().registry.rowsByDate();
    std::ranges::sort(rows, {}, &FData::ID);
    return rows;
}

} // namespace quendrow
