#pragma once

#include "app/Device.h"

#include <map>
#include <string>

namespace quendrow {

/// The screens that the desktop can stand in for, by their names on the command line. The banners come out
/// 100 design units high.
inline const std::map<std::string, ScreenMetrics> kDesktopDevices{
    {"phone", {.swidth = 640, .sheight = 960, .phoneType = 0, .adPixel = 110}},
    {"phone-hd", {.swidth = 750, .sheight = 1334, .phoneType = 0, .adPixel = 100}},
    // A little shorter than the design size, whose ratio of exactly 1.6 would count as a phone.
    {"pad", {.swidth = 750, .sheight = 1180, .phoneType = 1, .adPixel = 100}},
    {"pad9", {.swidth = 768, .sheight = 1024, .phoneType = 1, .adPixel = 100}},
};

} // namespace quendrow
