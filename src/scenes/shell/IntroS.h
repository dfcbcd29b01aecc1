#pragma once

#include "scenes/shell/CommonS.h"

namespace quendrow {

/// The splash picture, which fades out and gives way to the main menu.
class IntroS final : public CommonS {
public:
    using CommonS::CommonS;
    static std::unique_ptr<Scene> scene(AppLifecycle& app) { return create<IntroS>(app); }

private:
    bool setUp() override;
    void displayBackground();
    void moveToMenuScene();
};

} // namespace quendrow
