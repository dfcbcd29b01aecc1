/*
 * Names the stored settings as compile-time constants. A changed string no longer finds the value
 * stored under the old one. The colour keys go by position, the first belonging to the front of
 * the recent colours.
 */
#pragma once

#include <array>

/// The keys of the stored settings that the app writes.
namespace quendrow::setting {

constexpr const char* kDrawTool = "vddrawtool";
constexpr const char* kToolSize = "vdtoolsize";
constexpr const char* kCurPaintIndex = "vdcurpaintindex";
inline constexpr std::array kRecentColors{"vdcolorindex1", "vdcolorindex2", "vdcolorindex3",
                                          "vdcolorindex4", "vdcolorindex5", "vdcolorindex6"};
constexpr const char* kTipsCount = "vdtips";
constexpr const char* kIsDbMaked = "isdbmaked";
constexpr const char* kMagicEnable = "magicenable";
constexpr const char* kExportCounter = "vdsavecount";

} // namespace quendrow::setting
