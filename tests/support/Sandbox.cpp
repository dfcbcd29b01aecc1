/*
 * Gives tests their surroundings: device metrics, an off-screen GL context, temporary folders and
 * a capture of the log. Captures form a chain through one global pointer, so they must end in the
 * reverse order of their making.
 */
#include "support/Sandbox.h"

#include "desktop/DesktopDevices.h"
#include "platform/stage/View.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace quendrow {
namespace {

namespace fs = std::filesystem;

LogCapture* currentCapture = nullptr;

} // namespace

ScreenMetrics metricsOf(PlatformType type) {
    constexpr PerDevice<const char*> kNames{"phone", "phone-hd", "pad", "pad9"};
    return kDesktopDevices.at(kNames[type]);
}

Device deviceOf(PlatformType type) {
    return classifyDevice(metricsOf(type), metricsOf(type).swidth);
}

Path assetFolder() {
    return QUENDROW_ASSET_DIR;
}

void requireGl() {
    // The driver and the hint must be set before the View starts SDL. The static View then keeps
    // its context until the process ends.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    static const View view("tests", {16, 16});
}

Bytes bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "quendrow-XXXXXX";
    // mkdtemp writes the real name over the X's, so `pattern` is the path afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Removes links but not what they point to, so the baked assets stay. The error code keeps the
    // destructor from throwing.
    fs::remove_all(path_, ignored);
}

std::vector<std::string> TempFolder::list() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

void TempFolder::put(const Path& name, ByteView content) const {
    // Without this, writing to a linked name would go through the link and change the baked asset.
    fs::remove(path_ / name);
    std::ofstream(path_ / name, std::ios::binary) << std::string(content.begin(), content.end());
}

void TempFolder::linkAssets() const {
    for (const auto& entry : fs::directory_iterator(assetFolder()))
        fs::create_symlink(entry.path(), path_ / entry.path().filename());
}

LogCapture::LogCapture() : outer_(std::exchange(currentCapture, this)) {
    // This function stays installed after the last capture ends, which is why it falls back to
    // stderr.
    SDL_LogSetOutputFunction(
        [](void*, int, SDL_LogPriority, const char* line) {
            if (currentCapture)
                currentCapture->lines.emplace_back(line);
            else
                std::fprintf(stderr, "%s\n", line);
        },
        nullptr);
}

LogCapture::~LogCapture() {
    currentCapture = outer_;
}

} // namespace quendrow
