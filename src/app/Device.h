#pragma once

namespace quendrow {

/// The four classes of screen. Every layout number, picture variant and canvas size follows from it.
enum class PlatformType { Phone, PhoneHD, Pad, Pad9 };

/// One value for each device class.
template <class T>
struct PerDevice {
    T phone;
    T phoneHD;
    T pad;
    T pad9;

    constexpr const T& operator[](PlatformType type) const {
        switch (type) {
        case PlatformType::PhoneHD:
            return phoneHD;
        case PlatformType::Pad:
            return pad;
        case PlatformType::Pad9:
            return pad9;
        default:
            return phone;
        }
    }
};

/// What the host says about the screen before launch, in device pixels.
struct ScreenMetrics {
    float swidth = 0;
    float sheight = 0;
    int phoneType = 0; ///< 0 for a phone, anything else for a tablet.
    float adPixel = 0; ///< The height of the advertising banner.
};

/// The device as the app sees it, in design units. It is settled at launch and never changes.
struct Device {
    PlatformType platformType;
    int designWidth;
    int designHeight;
    int adHeight; ///< Kept free for the banner at the top of the painting scenes.
};

/// `frameWidth` is the width of the view in device pixels.
Device classifyDevice(const ScreenMetrics& metrics, float frameWidth);

} // namespace quendrow
