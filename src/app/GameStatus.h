#pragma once

#include "app/AdClock.h"
#include "app/Device.h"
#include "app/PictureRegistry.h"
#include "platform/system/Settings.h"

#include <array>

namespace quendrow {

enum class SceneId { Menu, List, Gallery, Drawing, Coloring };

/// The eraser is not a tool but a mode of its own. The numbers are stored.
enum class PaintTool { Brush = 1, Crayon, Spray, Bucket, Pencil };

constexpr int kToolSizeCount = 5;
constexpr int kColorCount = 192;
/// The colour row's slots count from 1: first the rainbow, then the recent colours.
constexpr int kRainbowSlot = 1;

/// All that scenes tell each other and all that outlasts a restart. A scene writes a field before it leaves,
/// and the next one reads it. Restored values are always in range, so they are safe to index with.
struct GameStatus : Device {
    GameStatus(const Device& device, const Path& writableFolder, const Clock& clock);

    Settings settings;
    PictureRegistry registry;
    AdClock adClock;

    SceneId nextSceneId = SceneId::Menu;
    SceneId currentSceneId = SceneId::Menu;
    int pictureIndex = 0; ///< The item tapped in the list: 0 for an empty page, else a line-art picture.
    bool adlibInited = false;
    bool bgmStarted = false;

    PaintTool drawTool;
    int toolSize;
    int curPaintIndex;                 ///< The selected slot of the colour row.
    std::array<int, 6> recentColors{}; ///< Colour numbers from 1, the latest first.
    bool magicEnable;
    int tipsCount; ///< How often the drawing scene's tips have been closed.

    bool isDbMaked;
    int pictureCount = 0;
    int lastFileNumber = 0;
    int openPictureId = -1;    ///< The row that the gallery reopens.
    bool pictureSaved = false; ///< The reopened picture was saved.

    /// Restored, though nothing acts on them.
    int writing = settings.integer("vdwriting", 2);
    int music = settings.integer("vdmusic", 1);
    int color = settings.integer("vdcolor", 2);
    bool isReview = settings.boolean("isreview", false);
    int bgm = settings.integer("vdbgm", 1);

    /// How many of `recentColors` the colour row has room for.
    int recentColorCount() const;

    /// Reads `pictureCount` and, if there are pictures, `lastFileNumber` from the registry.
    void countPictures();
};

} // namespace quendrow
