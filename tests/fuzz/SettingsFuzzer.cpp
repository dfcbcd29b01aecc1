// Any bytes as the stored settings: what the app restores is in range, and a change can be stored and read
// back whatever the file held before.

#include "Fuzz.h"
#include "app/GameStatus.h"
#include "app/SettingKeys.h"
#include "support/Sandbox.h"

// The input must be in place before the first GameStatus is made, as that is what restores from
// the folder. Its size picks the device, so the same input always meets the same class. With three
// recent colours the slot may be any of four, the rainbow slot and the three after it. The second
// GameStatus is made only after flush(), so it shows what reached the file, and the settings that
// were not touched must agree with the first.
QUENDROW_FUZZ_ENTRY {
    using namespace quendrow;
    static const TempFolder folder;
    const LogCapture quiet;
    const SetClock clock;
    folder.put("settings.plist", {data, size});
    const Device device = deviceOf(kAllDevices[size % kAllDevices.size()]);
    GameStatus status(device, folder.path(), clock);

    const int tool = static_cast<int>(status.drawTool);
    promise(tool >= 1 && tool <= static_cast<int>(PaintTool::Pencil), "the tool is one of the five");
    promise(status.toolSize >= 1 && status.toolSize <= kToolSizeCount, "the size is one of the five");
    promise(status.curPaintIndex >= kRainbowSlot &&
                status.curPaintIndex <= kRainbowSlot + status.recentColorCount(),
            "the colour slot is on the row");
    for (const int color : status.recentColors)
        promise(color >= 1 && color <= kColorCount, "a recent colour is in the chart");

    status.settings.set(setting::kToolSize, 3);
    promise(status.settings.flush(), "the settings are written");
    const GameStatus restored(device, folder.path(), clock);
    promise(restored.toolSize == 3, "the change comes back");
    promise(restored.drawTool == status.drawTool && restored.recentColors == status.recentColors &&
                restored.magicEnable == status.magicEnable && restored.tipsCount == status.tipsCount,
            "the other settings come back as they were");
    return 0;
}
