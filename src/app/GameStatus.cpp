/*
 * Restores the user's choices from the settings at launch, replacing unusable ones with defaults,
 * and reads the picture counts from the registry on request.
 */
#include "app/GameStatus.h"

#include "app/SettingKeys.h"

namespace quendrow {
namespace {

constexpr PerDevice<int> kRecentColorCounts{.phone = 4, .phoneHD = 4, .pad = 6, .pad9 = 6};
constexpr std::array kDefaultRecentColors{185, 186, 187, 188, 101, 111};

/// A stored choice from 1 to `last`, or else the fallback.
int storedChoice(const Settings& settings, const char* key, int last, int fallback) {
    const int value = settings.integer(key, fallback);
    return value >= 1 && value <= last ? value : fallback;
}

} // namespace

// The order of declaration matters: the Device base comes first because recentColorCount() needs
// its platformType, and settings precedes the fields read from it.
GameStatus::GameStatus(const Device& device, const Path& writableFolder, const Clock& clock)
    : Device(device), settings(writableFolder), registry(writableFolder, clock), adClock(clock),
      drawTool(static_cast<PaintTool>(storedChoice(settings, setting::kDrawTool,
                                                   static_cast<int>(PaintTool::Pencil),
                                                   static_cast<int>(PaintTool::Crayon)))),
      toolSize(storedChoice(settings, setting::kToolSize, kToolSizeCount, kToolSizeCount)),
      curPaintIndex(
          storedChoice(settings, setting::kCurPaintIndex, kRainbowSlot + recentColorCount(), kRainbowSlot)),
      magicEnable(settings.boolean(setting::kMagicEnable, false)),
      tipsCount(settings.integer(setting::kTipsCount, 0)),
      isDbMaked(settings.boolean(setting::kIsDbMaked, false)) {
    // All six are restored, even on phones, whose colour row has room for four.
    for (std::size_t i = 0; i < recentColors.size(); ++i)
        recentColors[i] =
            storedChoice(settings, setting::kRecentColors[i], kColorCount, kDefaultRecentColors[i]);
}

int GameStatus::recentColorCount() const {
    return kRecentColorCounts[platformType];
}

void GameStatus::countPictures() {
    pictureCount = registry.countColumn();
    // With an empty registry there is no last row to look up, and lastFileNumber keeps its earlier
    // value.
    if (pictureCount > 0)
        lastFileNumber = registry.getRecordFromID(registry.lastColID());
}

} // namespace quendrow
