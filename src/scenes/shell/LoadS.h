#pragma once

#include "scenes/shell/CommonS.h"

namespace quendrow {

/// The hub between scenes. It shows a loading picture while it builds the scene that `nextSceneId` names,
/// and fades into it; if that scene cannot be built, into the main menu.
class LoadS final : public CommonS {
public:
    using CommonS::CommonS;
    static std::unique_ptr<Scene> scene(AppLifecycle& app) { return create<LoadS>(app); }

private:
    bool setUp() override;
    void moveToNextScene();
};

} // namespace quendrow
