/*
 * Lays out the numbered pictures on a three-column layer and scrolls it under one finger. Set-up
 * adds the items, works out how far they scroll and, on a return from colouring, brings the last
 * picture into view. Touches go to scroll_, which tells whether a release was a tap. A tap on a
 * frame stores its number in status.pictureIndex and leaves for the drawing scene if that is 0,
 * otherwise for the colouring scene.
 */
#include "scenes/shell/ListS.h"

#include "scenes/shell/ThumbnailGrid.h"

#include <fmt/core.h>

namespace quendrow {
namespace {

constexpr int kItemCount = 1 + kLineArtCount;
// Rounded up, so that a part-filled last row counts: 25 items give 27 / 3 = 9 rows.
constexpr int kRowCount = (kItemCount + ThumbnailGrid::kColumns - 1) / ThumbnailGrid::kColumns;
constexpr double kHighlightDelay = 0.02;

constexpr Rank kBackground{1, 1};
constexpr Rank kListLayer{100, 100};
constexpr Rank kScrollBar{400, 401};
constexpr Rank kBottomBar{500, 501};
constexpr Rank kHomeMenu{501, 502};
constexpr Rank kFrames{101, 101};
constexpr Rank kThumbnails{102, 301};

struct ListLayout {
    int barHeight;
    float buttonScale;
    int firstRowY;
    int rowStep;
    int contentTop; ///< Where the first row's cell starts, before any scrolling.
    Rect thumbnailPart;
    float thumbnailScale;
};

constexpr PerDevice<ListLayout> kLayouts{
    .phone = {90, 0.86f, 826, -230, 920, {0, 23, 200, 209}, 0.9f},
    .phoneHD = {120, 1.1f, 1159, -290, 1264, {0, 0, 200, 256}, 1},
    .pad = {100, 0.86f, 1025, -280, 1150, {0, 6, 200, 245}, 1},
    .pad9 = {70, 0.68f, 880, -240, 974, {0, 23, 200, 209}, 0.9f},
};

} // namespace

// pressHighlight_ keeps a reference to listLayer_, so the layer has to stay ahead of it among the
// members.
ListS::ListS(AppLifecycle& owner)
    : CommonS(owner), returnedFromColoring_(announce(SceneId::List) == SceneId::Coloring),
      listLayer_(add<Layer>(kListLayer, size)), scroll_(*this, kListFeel),
      pressHighlight_(*this, listLayer_) {}

bool ListS::setUp() {
    displayMainMenu();
    if (status.adClock.checkTime())
        host().loadIS();
    host().adstatus(0);
    return true;
}

void ListS::displayMainMenu() {
    const ListLayout& layout = kLayouts[status.platformType];
    addBackdrop(*this, kBackground, "bgwhite.png");
    Sprite& listBottomBar = addStrip(kBottomBar, "bgtopbottom.png", 0, layout.barHeight);
    auto& subMenu = listBottomBar.add<Menu>(kHomeMenu, size);
    subMenu.add<Button>({}, buttonPictures("btnhome.png"), listBottomBar.position, layout.buttonScale,
                        [this] { moveToHome(); });
    addItems();
    // attach sends the list to the top and jumpTo clamps to the range, so the range and the frames
    // must both be there before scrollToItem.
    setScrollRange();
    if (returnedFromColoring_)
        scrollToItem(status.pictureIndex);
}

void ListS::addItems() {
    const ListLayout& layout = kLayouts[status.platformType];
    const ThumbnailGrid& grid = kThumbnailGrids[status.platformType];
    for (int item = 0; item < kItemCount; ++item) {
        // Item 7 on a phone falls in column 1 and row 2, at x = 110 + 210 = 320 and y = 826 - 460
        // = 366.
        const Point place(grid.columnX(item),
                          layout.firstRowY + item / ThumbnailGrid::kColumns * layout.rowStep);
        listLayer_.add<Sprite>(kFrames.nth(item), picture(grid.framePicture), place);
        if (item > 0) {
            const Picture thumbnail(picture(fmt::format("al{:02}.png", item)).texture, layout.thumbnailPart);
            listLayer_.add<Sprite>(kThumbnails.nth(item), thumbnail, place, layout.thumbnailScale);
        }
    }
}

void ListS::setScrollRange() {
    const ListLayout& layout = kLayouts[status.platformType];
    const int window = status.designHeight - layout.barHeight;
    // rowStep is negative, so the rows add to the length: nine rows on a phone give 90 - 920 +
    // 2070 = 1240. With a design height of 960 the window is 870 and the track 862, and the thumb
    // gets 862 * 862 / 2110, cut to 352.
    ScrollRange range{.scrollMax = layout.barHeight - layout.contentTop - kRowCount * layout.rowStep,
                      .trackLength = window - 8};
    range.thumbLength = thumbLengthFor(range.trackLength, range.scrollMax + window);
    range.thumbTopY = status.designHeight - range.thumbLength / 2 - 4;
    range.thumbBottomY = layout.barHeight + range.thumbLength / 2 + 4;
    scroll_.attach(listLayer_);
    scroll_.setRange(range, kScrollBar, 0);
}

void ListS::scrollToItem(int item) {
    // This is the middle of the part above the bar. jumpTo clamps, so items near either end may
    // stay off the middle; an index with no frame leaves the list at the top.
    const double middle = (status.designHeight + kLayouts[status.platformType].barHeight) * 0.5;
    if (const Node* frame = listLayer_.childByTag(kFrames.nth(item).tag))
        scroll_.jumpTo(static_cast<int>(middle - frame->position.y));
}

std::optional<int> ListS::itemAt(Point onScreen) const {
    const Point point = listLayer_.toLocal(onScreen);
    for (int item = 0; item < kItemCount; ++item)
        if (listLayer_.childByTag(kFrames.nth(item).tag)->boundingBox().contains(point))
            return item;
    return std::nullopt;
}

void ListS::touchesBegan(Touches touches) {
    const Touch* touch = firstFinger(touches);
    const int lowest =
        kLayouts[status.platformType].barHeight + kThumbnailGrids[status.platformType].touchMargin;
    // press comes before the question about a fling, because a finger that lands on a moving list
    // must stop it, though it darkens nothing.
    if (!touch || touch->location.y < lowest || !scroll_.press(touch->location) || scroll_.flinging())
        return;
    if (const auto pressedItem = itemAt(touch->location))
        pressHighlight_.show(listLayer_.childByTag(kFrames.nth(*pressedItem).tag)->position, kHighlightDelay);
}

void ListS::touchesMoved(Touches touches) {
    const Touch* touch = firstFinger(touches);
    if (touch && scroll_.move(touch->location))
        pressHighlight_.hide();
}

void ListS::touchesEnded(Touches touches) {
    const Touch* touch = firstFinger(touches);
    if (!touch)
        return;
    pressHighlight_.hide();
    // release has to run whether or not this is a tap, since it also lets a drag go over into a
    // fling. The item is the one under the finger as it lifts.
    const auto item = scroll_.release() ? itemAt(touch->location) : std::nullopt;
    if (!item)
        return;
    status.pictureIndex = *item;
    if (*item == 0)
        moveDrawing();
    else
        moveColoring();
}

void ListS::touchesCancelled(Touches touches) {
    // It opens nothing, but the list must not go on waiting for a finger that has gone.
    if (firstFinger(touches)) {
        pressHighlight_.hide();
        scroll_.release();
    }
}

void ListS::moveOn(SceneId next) {
    playButtonSound(SoundKind::Menu);
    leaveFor(next);
}

} // namespace quendrow
