/*
 * Builds the main menu and handles its touches. Set-up opens the registry, starts the music and
 * lays out the background, the cat's four pieces and two buttons by the device's layout. A touch
 * on the face plays a sound; a button goes through moveOn to the list or the gallery. Flags in
 * status keep the music and the ad library from being started again on a later visit.
 */
#include "scenes/shell/MenuS.h"

#include "app/SettingKeys.h"

namespace quendrow {
namespace {

constexpr Rank kMenuLayer{100, 100};
constexpr Rank kBackground{100, 101};
constexpr Rank kMainMenu{101, 102};
constexpr Rank kFace{100, 103};
constexpr Rank kLeftPaw{101, 104};
constexpr Rank kRightPaw{101, 105};
constexpr Rank kTail{100, 106};

struct MenuLayout {
    const char* background;
    glm::dvec2 face, leftPaw, rightPaw, tail; ///< Fractions of the design size.
    float catScale;
    float buttonInset; ///< From the screen's corner to the lower button's centre, in button sizes.
    float playLift;    ///< From there up to the play button, likewise.
};

constexpr PerDevice<MenuLayout> kLayouts{
    .phone =
        {"main960.png", {0.582, 0.536}, {0.344, 0.362}, {0.64, 0.363}, {0.13, 0.4336}, 0.8f, 0.55f, 1.05f},
    .phoneHD =
        {"main1334.png", {0.583, 0.547}, {0.33, 0.3865}, {0.64, 0.39}, {0.115, 0.452}, 1, 0.58f, 1.08f},
    .pad = {"main1200.png", {0.58, 0.522}, {0.33, 0.36}, {0.64, 0.362}, {0.115, 0.425}, 0.94f, 0.55f, 1.05f},
    .pad9 =
        {"main1024.png", {0.58, 0.5}, {0.37, 0.3275}, {0.62, 0.3285}, {0.185, 0.3979}, 0.84f, 0.55f, 1.05f},
};

} // namespace

bool MenuS::setUp() {
    if (status.registry.openDB()) {
        status.isDbMaked = true;
        status.settings.set(setting::kIsDbMaked, true);
    }
    status.countPictures();
    // exchange sets the flag and gives its old value, so coming back to the menu does not start
    // the music again.
    if (!std::exchange(status.bgmStarted, true))
        app.services().audio.playMusic("s_morvekbgm.mp3", 1);
    displayMainMenu();
    host().adstatus(0);
    return true;
}

void MenuS::displayMainMenu() {
    auto& menuLayer = add<Layer>(kMenuLayer, size);
    addBackdrop(menuLayer, kBackground, kLayouts[status.platformType].background);
    addCat(menuLayer);
    addButtons(menuLayer);
}

void MenuS::addCat(Node& menuLayer) {
    const MenuLayout& layout = kLayouts[status.platformType];
    const auto addPiece = [&](Rank rank, const char* name, glm::dvec2 place) {
        return &menuLayer.add<Sprite>(rank, picture(name), at(place.x, place.y), layout.catScale);
    };
    face_ = addPiece(kFace, "catface.png", layout.face);
    addPiece(kLeftPaw, "catleft.png", layout.leftPaw);
    addPiece(kRightPaw, "catright.png", layout.rightPaw);
    addPiece(kTail, "cattail.png", layout.tail);

    // The head turns on its neck, not about its nose.
    face_->anchor = {0.5f, 0};
    // With the anchor at the bottom edge, the position has to drop by half the drawn height to
    // leave the face where the layout puts it: by 80 for a face 200 high at scale 0.8.
    face_->position.y =
        static_cast<float>(status.designHeight * layout.face.y - face_->size.height * 0.5 * layout.catScale);
    // The angles are absolute, so the swing between 0.8 and -2 does not drift over time.
    face_->run(forever(sequence({rotateTo(3.5, 0.8f), rotateTo(5.0, -2)})));
}

void MenuS::addButtons(Node& menuLayer) {
    const MenuLayout& layout = kLayouts[status.platformType];
    auto& mainMenu = menuLayer.add<Menu>(kMainMenu, size);
    const auto addButton = [&](const char* name, float lift, std::function<void()> onTap) {
        const ButtonPictures pictures = buttonPictures(name);
        const Rect& shape = pictures.normal.source;
        // Insets count in button sizes, and 0.5 would touch the edge. On a phone, a button of 200
        // by 100 has its centre 110 from the right and 55 up, or 160 up with the lift of 1.05.
        const Point place(size.width - shape.width * layout.buttonInset,
                          shape.height * (layout.buttonInset + lift));
        mainMenu.add<Button>({}, pictures, place, 1, std::move(onTap));
    };
    addButton("btnplay.png", layout.playLift, [this] { moveList(); });
    addButton("btngallery.png", 0, [this] { moveGallery(); });
}

void MenuS::touchesBegan(Touches touches) {
    // The bounding box is in the coordinates of the face's parent, so the touch is converted to
    // those.
    for (const Touch& touch : touches)
        if (face_->boundingBox().contains(face_->parent()->toLocal(touch.location)))
            playButtonSound(SoundKind::MainCat);
}

void MenuS::moveOn(SceneId next) {
    playButtonSound(SoundKind::Menu);
    if (!std::exchange(status.adlibInited, true))
        host().initAdlib();
    leaveFor(next);
}

} // namespace quendrow
