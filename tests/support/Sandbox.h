#pragma once

#include "app/Device.h"
#include "platform/system/Services.h"

#include <array>
#include <string>

namespace quendrow {

inline constexpr std::array kAllDevices{PlatformType::Phone, PlatformType::PhoneHD, PlatformType::Pad,
                                        PlatformType::Pad9};

/// What the desktop host sends for a device class.
ScreenMetrics metricsOf(PlatformType type);
Device deviceOf(PlatformType type);

/// The baked assets of this build.
Path assetFolder();

/// Makes an off-screen GL context current, once for the process.
void requireGl();

Bytes bytesOf(std::string_view text);

/// A new empty folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const Path& path() const { return path_; }
    Path operator/(const Path& name) const { return path_ / name; }
    /// The names of what is in it, sorted.
    std::vector<std::string> list() const;
    /// Writes a file, in place of any file or link of that name.
    void put(const Path& name, ByteView content) const;
    /// Fills it with links to the baked assets, of which a test can then break or remove some.
    void linkAssets() const;

private:
    Path path_;
};

/// Collects what is logged for as long as it lives. The latest one made gets the lines.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    std::vector<std::string> lines;

private:
    LogCapture* outer_;
};

struct SetClock final : Clock {
    LocalTime time{.date = 20260314, .seconds = 10 * 3600};

    LocalTime now() const override { return time; }
};

/// Notes each sound's file name, and "pause" and "resume".
struct RecordedAudio final : Audio {
    std::vector<std::string> heard;

    void playEffect(const std::string& name) override { heard.push_back(name); }
    void playMusic(const std::string& name, float) override { heard.push_back(name); }
    void pause() override { heard.emplace_back("pause"); }
    void resume() override { heard.emplace_back("resume"); }
};

/// Notes each call by name, followed by a space and its argument if it has one.
struct RecordedHost final : HostActivity {
    std::vector<std::string> calls;
    std::optional<std::string> exportFolder;

    void initAdlib() override { calls.emplace_back("initAdlib"); }
    void showAdView() override { calls.emplace_back("showAdView"); }
    void hideAdView() override { calls.emplace_back("hideAdView"); }
    void loadIS() override { calls.emplace_back("loadIS"); }
    void adstatus(unsigned value) override { calls.push_back("adstatus " + std::to_string(value)); }
    void handOver(const std::string& path) override { calls.push_back("handOver " + path); }
    std::optional<std::string> getPath() override {
        calls.emplace_back("getPath");
        return exportFolder;
    }
};

} // namespace quendrow
