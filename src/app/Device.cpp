#include "app/Device.h"

namespace quendrow {

Device classifyDevice(const ScreenMetrics& metrics, float frameWidth) {
    // A float against double limits, so that a tablet of exactly 1.6 is a Phone. Saved pictures have their
    // class's size, so no device may ever change class. With no metrics it is not a number: a Phone.
    const float ratio = metrics.sheight / metrics.swidth;
    const auto bannerHeight = [&] { return static_cast<int>(750.0 / frameWidth * metrics.adPixel); };

    if (metrics.phoneType == 0) {
        if (ratio >= 1.65 && ratio <= 1.8)
            return {PlatformType::PhoneHD, 750, 1334, bannerHeight()};
    } else if (ratio >= 1.5f && ratio <= 1.6) {
        return {PlatformType::Pad, 750, 1200, bannerHeight()};
    } else if (ratio <= 1.34) {
        return {PlatformType::Pad9, 768, 1024, 100};
    }
    return {PlatformType::Phone, 640, 960, 110};
}

} // namespace quendrow
