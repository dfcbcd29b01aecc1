/*
 * Shares a picture in two steps: sShareBtn() flattens and encodes it into one fixed file, and half
 * a second later sendShareImage() copies that file under a fresh name and gives the path to the
 * host. The dialog shows the progress notice until the copy succeeds or a failure replaces it. The
 * counter in the settings carries over between exports.
 */
#include "scenes/gallery/PictureExport.h"

#include "app/SettingKeys.h"
#include "platform/gfx/Png.h"

#include <limits>

namespace quendrow {
namespace {

constexpr int kFirstExport = 1;
constexpr int kNoticeFontSize = 50;
constexpr double kProcessingSeconds = 0.5;

} // namespace

PictureExport::PictureExport(CommonS& scene, GalleryDialog& dialog)
    : scene_(scene), dialog_(dialog),
      screenshotFile_(scene.app.services().folders.writable / "vdscreenshot.png"),
      exportCounter_(scene.status.settings.integer(setting::kExportCounter, kFirstExport)) {}

void PictureExport::sShareBtn(const FullSizePicture& picture) {
    scene_.playButtonSound(SoundKind::Menu);
    showProcessing();
    // Whatever fails from here on, the picture shared before cannot be taken for this one.
    removeFile(screenshotFile_);
    const auto image = picture.flattened();
    if (!image)
        return showNotShared();
    const auto png = encodePng(*image);
    // A failed write is passed on to the timer, so it is reported only after the delay.
    const bool written = png && writeFile(screenshotFile_, *png);
    scene_.scheduleOnce("sendShareImage", kProcessingSeconds, [this, written] { sendShareImage(written); });
}

void PictureExport::showProcessing() {
    dialog_.open().showNotice("Processing...", kNoticeFontSize);
}

void PictureExport::showNotShared() {
    dialog_.open().showFailure("Not shared");
}

void PictureExport::sendShareImage(bool screenshotWritten) {
    // With no folder a number is still used up, but the check below stops before the copy is
    // written.
    const std::string folder = scene_.host().getPath().value_or("");
    const auto screenshot = screenshotWritten ? readFile(screenshotFile_) : std::nullopt;
    std::string path = folder + takeFileName();
    // The counter starts over with new settings, and each device has its own: earlier exports must survive.
    while (fileExists(path))
        path = folder + takeFileName();
    if (folder.empty() || !screenshot || !writeFile(path, *screenshot))
        return showNotShared();
    dialog_.closeDialog();
    scene_.host().handOver(path);
}

std::string PictureExport::takeFileName() {
    // The next number is saved before the file exists, so a failed export leaves a gap. After the
    // largest int the count restarts at 1 instead of overflowing.
    const int number = exportCounter_;
    exportCounter_ = number < std::numeric_limits<int>::max() ? number + 1 : kFirstExport;
    scene_.status.settings.set(setting::kExportCounter, exportCounter_);
    scene_.status.settings.flush();

    const CalendarDate today(scene_.app.services().clock.now().date);
    // Number 7 on 5 March 2024 gives Talvish2024350007.png: only the counter is padded.
    return fmt::format("/Quendrow/Talvish{}{}{}{:04}.png", today.year, today.month, today.day, number);
}

} // namespace quendrow
