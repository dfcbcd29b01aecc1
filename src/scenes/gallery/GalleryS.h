#pragma once

#include "scenes/gallery/PictureDeletion.h"
#include "scenes/gallery/PictureExport.h"

namespace quendrow {

/// The gallery: the saved pictures by day, to look at, paint on again, delete and share. The scene joins its
/// parts together, and gives the first finger to the list or to the viewer.
class GalleryS final : public CommonS {
public:
    explicit GalleryS(AppLifecycle& owner);
    static std::unique_ptr<Scene> scene(AppLifecycle& app) { return create<GalleryS>(app); }

    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;
    void onFrame() override;

private:
    bool setUp() override;
    void setTouches(bool locked);
    /// The first finger, unless the scene is locked.
    const Touch* fingerOf(Touches touches) const { return touchesLocked_ ? nullptr : firstFinger(touches); }

    void moveToHome();
    void sEditBtn();

    bool scrollToOpened_ = false;
    bool touchesLocked_ = false;
    GalleryRows rows_;
    GalleryBars bars_{*this};
    GalleryGrid grid_{*this, rows_};
    GridTouch gridTouch_{*this, rows_, grid_, bars_};
    PictureViewer viewer_{*this, rows_, grid_, bars_};
    GalleryDialog dialog_{*this, [this](bool locked) { setTouches(locked); }};
    PictureDeletion deletion_{*this, dialog_, {rows_, grid_, gridTouch_, bars_, viewer_}};
    PictureExport export_{*this, dialog_};
};

} // namespace quendrow
