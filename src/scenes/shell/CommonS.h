#pragma once

#include "app/AppLifecycle.h"
#include "platform/stage/Label.h"
#include "scenes/shell/SoundKind.h"

namespace quendrow {

/// The base of every scene: how one is created and left, and what its parts need in order to build nodes,
/// play sounds and call the host.
class CommonS : public Scene {
public:
    explicit CommonS(AppLifecycle& owner);

    AppLifecycle& app;
    GameStatus& status;

    /// Constructs a scene and sets it up; null when the set-up fails.
    template <class Derived>
    static std::unique_ptr<Scene> create(AppLifecycle& app) {
        std::unique_ptr<CommonS> scene = std::make_unique<Derived>(app);
        return scene->setUp() ? std::move(scene) : nullptr;
    }

    /// Goes to another scene by way of the loading scene.
    void leaveFor(SceneId next);

    void playButtonSound(SoundKind kind) const { app.services().audio.playEffect(soundFile(kind)); }
    HostActivity& host() const { return app.services().host; }

    /// An asset, whole or cut from its top-left corner.
    Picture picture(const std::string& name) const { return {app.director().textures().get(name)}; }
    Picture picture(const std::string& name, Size cut) const;
    /// "btnx.png" with "btnxdown.png" as its pressed picture.
    ButtonPictures buttonPictures(const std::string& name) const;
    TextStyle textStyle(int fontSize, Rgb color) const { return {app.typeface(), fontSize, color}; }

    /// Adds an asset, cut to the design size, that covers the screen.
    Sprite& addBackdrop(Node& parent, Rank rank, const std::string& name) const;
    /// Adds an asset, cut to a strip right across the screen, with its bottom edge at `y`.
    Sprite& addStrip(Rank rank, const std::string& name, float y, float height);

    /// A point given as fractions of the design size.
    Point at(double x, double y) const { return {status.designWidth * x, status.designHeight * y}; }

protected:
    /// Builds the scene. One that returns false has logged why.
    virtual bool setUp() = 0;

    /// Becomes the scene on show, and tells which one that was before.
    SceneId announce(SceneId id) { return std::exchange(status.currentSceneId, id); }
};

} // namespace quendrow
