/*
 * Cuts and places the pictures that scenes are built from, and hands over to the next scene
 * through the loading scene.
 */
#include "scenes/shell/CommonS.h"

#include "scenes/shell/LoadS.h"

namespace quendrow {

CommonS::CommonS(AppLifecycle& owner)
    : Scene(owner.director().designSize()), app(owner), status(owner.status()) {}

void CommonS::leaveFor(SceneId next) {
    status.nextSceneId = next;
    app.director().replaceScene(LoadS::scene(app));
}

Picture CommonS::picture(const std::string& name, Size cut) const {
    return {picture(name).texture, {0, 0, cut.width, cut.height}};
}

ButtonPictures CommonS::buttonPictures(const std::string& name) const {
    // `stem` drops a folder as well as the extension, so the pressed picture is looked up by bare
    // name.
    return {.normal = picture(name), .pressed = picture(Path(name).stem().string() + "down.png")};
}

Sprite& CommonS::addBackdrop(Node& parent, Rank rank, const std::string& name) const {
    auto& backdrop = parent.add<Sprite>(rank, picture(name, size));
    backdrop.anchor = {0, 0};
    return backdrop;
}

Sprite& CommonS::addStrip(Rank rank, const std::string& name, float y, float height) {
    // The sprite is placed by its centre: a strip with `y` 900 and height 100 goes to 950.
    return add<Sprite>(rank, picture(name, {size.width, height}), Point(size.width / 2, y + height / 2));
}

} // namespace quendrow
