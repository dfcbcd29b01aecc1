#pragma once

#include "scenes/shell/DialogBox.h"

namespace quendrow {

/// The gallery's one dialog box. The scene behind it is locked from `open` until `closeDialog`.
class GalleryDialog {
public:
    GalleryDialog(CommonS& scene, std::function<void(bool locked)> setTouches)
        : scene_(scene), setTouches_(std::move(setTouches)), box_(scene, kLevel, [this] { closeDialog(); }) {}

    /// Locks the scene, and gives the box to show something in.
    DialogBox& open() {
        setTouches_(true);
        return box_;
    }

    void closeDialog() {
        scene_.playButtonSound(SoundKind::Menu);
        box_.close();
        setTouches_(false);
    }

private:
    static constexpr int kLevel = 2400;

    CommonS& scene_;
    std::function<void(bool locked)> setTouches_;
    DialogBox box_;
};

} // namespace quendrow
