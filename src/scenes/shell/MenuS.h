#pragma once

#include "scenes/shell/CommonS.h"

namespace quendrow {

/// The main menu: the cat, and the ways to the picture list and the gallery. It also opens the registry and
/// starts the music.
class MenuS final : public CommonS {
public:
    explicit MenuS(AppLifecycle& owner) : CommonS(owner) { announce(SceneId::Menu); }
    static std::unique_ptr<Scene> scene(AppLifecycle& app) { return create<MenuS>(app); }

    void touchesBegan(Touches touches) override;

private:
    bool setUp() override;
    void displayMainMenu();
    void addCat(Node& menuLayer);
    void addButtons(Node& menuLayer);
    void moveList() { moveOn(SceneId::List); }
    void moveGallery() { moveOn(SceneId::Gallery); }
    void moveOn(SceneId next);

    Sprite* face_ = nullptr;
};

} // namespace quendrow
