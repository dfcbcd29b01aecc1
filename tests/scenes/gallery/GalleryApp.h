#pragma once

#include "platform/stage/Label.h"
#include "support/Matchers.h"
#include "support/SavedPictures.h"

namespace quendrow {

/// On a phone, the first day's thumbnails before any scrolling.
constexpr Point kFirst{110, 707}, kSecond{320, 707}, kThird{530, 707}, kFourth{110, 477};
constexpr Point kMiddle{320, 480};

/// Drawings, because their sketch leaves the colour that tells them apart uncovered.
inline std::vector<FData> drawings(int count, int perDay = 100) {
    return pictureRows(kDrawing, count, perDay);
}

/// The app with its gallery just opened on these pictures, and nothing heard or called yet.
struct GalleryApp : TestApp {
    explicit GalleryApp(const std::vector<FData>& rows, PlatformType type = PlatformType::Phone)
        : TestApp(type) {
        putPictures(*this, rows);
        open(SceneId::Gallery);
        audio.heard.clear();
        host.calls.clear();
    }

    const std::string& title() { return dynamic_cast<Label&>(*scene().childByTag(602)).text(); }
    float scrollPos() { return scene().childByTag(100)->position.y; }
    /// Null while the viewer is closed.
    Node* strip() { return scene().childByTag(510); }

    void view(Point thumbnail) {
        tap(thumbnail);
        wait(0.5);
    }

    void hold(Point thumbnail) {
        down(thumbnail);
        wait(0.9);
        up(thumbnail);
        frames();
    }

    void swipe(float distance) {
        drag(kMiddle, kMiddle + Point(distance, 0));
        wait(1);
    }

    void confirmTrash() {
        press("btntrash.png");
        press("btndiayes.png");
        frames();
    }
};

} // namespace quendrow
