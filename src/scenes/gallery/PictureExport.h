#pragma once

#include "scenes/gallery/FullSizePicture.h"
#include "scenes/gallery/GalleryDialog.h"

namespace quendrow {

/// The share button: writes a picture as one PNG, copies it to the host's folder under a dated and counted
/// name, and hands the copy over. Unless both files were written whole, it says "Not shared" instead.
class PictureExport {
public:
    PictureExport(CommonS& scene, GalleryDialog& dialog);

    void sShareBtn(const FullSizePicture& picture);

private:
    void showProcessing();
    void showNotShared();
    void sendShareImage(bool screenshotWritten);
    /// Uses up a number, whether or not the export then works.
    std::string takeFileName();

    CommonS& scene_;
    GalleryDialog& dialog_;
    Path screenshotFile_;
    int exportCounter_;
};

} // namespace quendrow
